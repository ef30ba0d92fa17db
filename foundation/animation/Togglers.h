#pragma once

#include <vector>

#include "foundation/animation/TogglerGroupKVT.h"
#include "foundation/core/TransformConfigs.h"

namespace engine {
class Collider;
class Graphic;
class Image;
class Material;
class ParticleSystem;
class Renderer;
class Sprite;
}  // namespace engine

namespace NQExtension {

/// A toggler whose change takes no time.
class InstantTogglerKVT : public BaseTogglerKVT {
public:
    void Open(engine::Callback<> finish) override;
    void Close(engine::Callback<> finish) override;
};

/// Activates its own object in one of the two states.
class ActiveTogglerKVT : public InstantTogglerKVT {
public:
    static void Describe(engine::Fields<ActiveTogglerKVT>& fields);

    void SetState(bool isOpen) override;
    void Open(engine::Callback<> finish) override;

private:
    bool activeOnOpen = false;
    engine::Ref<engine::ParticleSystem> openEffect;
};

/// Enables colliders while open, or with `reverse` while closed.
class ColliderTogglerKVT : public InstantTogglerKVT {
public:
    static void Describe(engine::Fields<ColliderTogglerKVT>& fields);

    void SetState(bool isOpen) override;

private:
    bool reverse = false;
    std::vector<engine::Ref<engine::Collider>> colliders;
};

/// Changes the layer of its own object.
class LayerTogglerKVT : public InstantTogglerKVT {
public:
    static void Describe(engine::Fields<LayerTogglerKVT>& fields);

    void SetState(bool isOpen) override;

private:
    engine::Layer offLayer;
    engine::Layer onLayer;
};

class MaterialTogglerKVT : public InstantTogglerKVT {
public:
    static void Describe(engine::Fields<MaterialTogglerKVT>& fields);

    void SetState(bool isOpen) override;

private:
    engine::Ref<engine::Renderer> _renderer;
    std::vector<engine::Ref<engine::Material>> offMaterial;
    std::vector<engine::Ref<engine::Material>> onMaterial;
};

/// Plays particles while open, or with `reverse` while closed.
class ParticleTogglerKVT : public InstantTogglerKVT {
public:
    static void Describe(engine::Fields<ParticleTogglerKVT>& fields);

    void SetState(bool isOpen) override;

private:
    engine::Ref<engine::ParticleSystem> particle;
    bool reverse = false;
};

class SpriteTogglerKVT : public InstantTogglerKVT {
public:
    static void Describe(engine::Fields<SpriteTogglerKVT>& fields);

    void SetState(bool isOpen) override;

private:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Sprite> off;
    engine::Ref<engine::Sprite> on;
};

/// Tints a label or an image.
class TextColorToggler : public InstantTogglerKVT {
public:
    static void Describe(engine::Fields<TextColorToggler>& fields);

    void SetState(bool isOpen) override;

private:
    engine::Ref<engine::Graphic> graphic;
    engine::Color onColor;
    engine::Color offColor;
};

/// Shows one of two objects, after a delay that a later change does not cancel. Each reference may be missing.
class OnOffGroupToggler : public BaseTogglerKVT {
public:
    static void Describe(engine::Fields<OnOffGroupToggler>& fields);

    void SetState(bool isOpen) override;
    void Open(engine::Callback<> finish) override;
    void Close(engine::Callback<> finish) override;

private:
    engine::Ref<engine::SceneObject> onGroup;
    engine::Ref<engine::SceneObject> offGroup;
    float timeDelay = 0;  ///< Real seconds.
    engine::Ref<engine::ParticleSystem> openEffect;
    engine::Ref<engine::AudioClip> openSound;
};

/// Animates `main` between two poses; a change cuts the one before short. Setting at once poses its own object.
class TransformTogglerKVT : public BaseTogglerKVT {
public:
    static void Describe(engine::Fields<TransformTogglerKVT>& fields);

    void SetState(bool isOpen) override;
    void Open(engine::Callback<> finish) override { AnimateTo(openConfig, std::move(finish)); }
    void Close(engine::Callback<> finish) override { AnimateTo(closeConfig, std::move(finish)); }
    void SetConfig(const TransformConfigs& config) { config.PasteValueTo(Object()); }

private:
    void AnimateTo(const TransformConfigs& config, engine::Callback<> finish);

    engine::Ref<engine::SceneObject> main;
    float timeOpen = 0;         ///< Game seconds.
    bool setSpeedBase = false;  ///< The move reads `timeOpen` as a speed.
    engine::Ease ease = engine::Ease::Linear;
    TransformConfigs closeConfig;
    TransformConfigs openConfig;
};

}  // namespace NQExtension
