#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Model;

/// Shows a model.
class MeshRenderer final : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    Ref<engine::Model> Model() const { return model; }
    void SetModel(Ref<engine::Model> value);
    /// Multiplies the material's, at no cost of a copy.
    Color Tint() const { return tint; }
    /// Below 1 it is drawn see-through, by itself, and casts its shadow as before.
    float Opacity() const { return opacity; }
    void SetOpacity(float value);
    bool CastsShadows() const override;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;

private:
    friend class Scenery;
    friend class SceneryBatches;

    void OnMaterialsChanged() override { LeaveScenery(); }
    bool CanBeMerged() const;
    void LeaveScenery();

    Ref<engine::Model> model;
    Color tint = colors::White;
    float opacity = 1;
    bool castShadows = true;
    bool isScenery = false;
    bool isOffered = false;
    int batch = -1;  ///< While it is merged into one.
    mutable Bounds bounds;
    mutable bool boundsAreStale = true;
};

/// Gives its material to every model on and below its object that names none, and has no nearer `Paint`.
class Paint final : public Component {
public:
    static void Describe(Fields<Paint>& fields);
    void OnLoaded() override;

private:
    Ref<Material> material;
};

/// Says that the models on and below its object stand still, so that they can be merged into a few large meshes.
/// One that moves or changes all the same is drawn by itself from then on.
class Scenery final : public Component {
public:
    void OnLoaded() override;
};

/// A soft dark spot on the ground at its object, at the quality level that has no shadow map.
class BlobShadow final : public Renderer {
public:
    static void Describe(Fields<BlobShadow>& fields);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    float radius = 0.7f;
    float strength = 0.4f;
};

}  // namespace engine
