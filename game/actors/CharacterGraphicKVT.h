#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "foundation/core/RecyclableObjectKVT.h"
#include "foundation/core/TransformConfigs.h"
#include "game/Prelude.h"
#include "game/actors/CharacterAnimatorKVT.h"
#include "game/workers/ItemStorageKVT.h"

namespace engine {
class LodGroup;
class Material;
class ParticleSystem;
}  // namespace engine

class SkinDataKVT;

struct RenderConfig {
    static void Describe(Fields<RenderConfig>& fields);

    Ref<engine::Renderer> Renderer;
    std::vector<Ref<Material>> OriginalMaterials;
};

/// Paints a whole model over, and back.
class CharacterRendererKVT : public Component {
public:
    static void Describe(Fields<CharacterRendererKVT>& fields);

    void SetMaterial(Ref<Material> material);
    void ReturnOriginalMaterial();
    /// Where content lists no renderers, takes every model below its object.
    void OnCreate() override;

private:
    std::vector<RenderConfig> renders;
};

/// The pooled body of one skin.
class CharacterModelKVT : public RecyclableObjectKVT {
public:
    static void Describe(Fields<CharacterModelKVT>& fields);

    void SetSize(float size);
    void ActiveLod(bool on);
    void OnSpawn() override;

    Ref<CharacterAnimatorKVT> animator;  ///< A worker's model may have none.
    TransformConfigs snapshotPosition;   ///< How it stands for its portrait.
    Ref<SceneObject> StealSlot;          ///< Where a carried worker sits.
    Ref<SceneObject> WingSlot;
    Ref<SceneObject> InforAnchor;
    Ref<CharacterRendererKVT> Render;
    Ref<::HandStorage> HandStorage;

private:
    Ref<LodGroup> lod;
    Ref<SceneObject> main;  ///< What `SetSize` scales.
};

/// Holds a character's model, and carries the held item and the move speed over when the skin changes.
class CharacterGraphicKVT : public Component {
public:
    static void Describe(Fields<CharacterGraphicKVT>& fields);

    void ChangeModel(Ref<SkinDataKVT> skin);
    void Hold(Ref<HoldableItem> prefab);
    void SetMoveSpeed(float speed);
    void SetAnimatorSpeed(float speed);
    /// None while there is no model, or one without an animator.
    Ref<CharacterAnimatorKVT> Animator() const;
    /// Shows a state and a carry pose, unless an action is playing.
    void Pose(AnimationState state, CarryType carry);

    void OnCreate() override;

    Event<> OnDestroyOldModel;
    Event<Ref<CharacterModelKVT>> OnChangeModel;

    Ref<CharacterModelKVT> Model;
    Ref<SkinDataKVT> CurrentSkin;

private:
    Ref<SceneObject> main;
    bool unscaledAnimation = false;
    Ref<HoldableItem> holdingItem;
    float animatorSpeed = 1;
    float moveSpeed = 0;
};

/// Plays a particle system while a flag is set, which a clip can do.
class ParticlePlayerKVT : public Component {
public:
    static void Describe(Fields<ParticlePlayerKVT>& fields);

    void SetIsPlaying(bool value) { IsPlaying = value; }
    void OnUpdate() override;

    bool IsPlaying = false;

private:
    Ref<ParticleSystem> particle;
    bool isPlaying = false;  ///< What the system was last told.
};

/// Marks for authoring.
class CreateMaterialKVT : public Component {
public:
    static void Describe(Fields<CreateMaterialKVT>& fields);

    std::string suffixes;
};

class SlotCreatorKVT : public Component {};
