/*
 * Gives a character its visible body and keeps that body's looks in step with the game.
 * CharacterGraphicKVT spawns a CharacterModelKVT for a skin, remembers the held item and the move
 * speed, and gives them to each new model before it announces it. Requests for animation go
 * through Animator(), which may be null, so each caller checks it. Apart from this,
 * CharacterRendererKVT swaps the materials of a whole model, and ParticlePlayerKVT turns a flag
 * into play and stop.
 */
#include "game/actors/CharacterGraphicKVT.h"

#include "engine/render/LodGroup.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SightFade.h"
#include "game/app/Game.h"
#include "game/economy/Equipment.h"

namespace {
const Register<CharacterRendererKVT, CharacterModelKVT, CharacterGraphicKVT, ParticlePlayerKVT, CreateMaterialKVT,
               SlotCreatorKVT>
    classes;
}

void RenderConfig::Describe(Fields<RenderConfig>& fields) {
    fields.Add("Renderer", &RenderConfig::Renderer).Add("OriginalMaterials", &RenderConfig::OriginalMaterials);
}

void CharacterRendererKVT::Describe(Fields<CharacterRendererKVT>& fields) {
    fields.Add("renders", &CharacterRendererKVT::renders);
}

void CharacterRendererKVT::OnCreate() {
    // A list from content is taken as it is, together with its original materials.
    if (!renders.empty()) return;
    for (const auto& renderer : Object().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        // These count as the originals from now on, so a material put on before this point would
        // be the one that is restored.
        renders.push_back({renderer, renderer->Materials()});
    }
}

void CharacterRendererKVT::SetMaterial(Ref<Material> material) {
    // Fills as many slots as the renderer had at first: one with three originals gets the same
    // material three times, so no part of the mesh is left out.
    for (const auto& [renderer, originals] : renders) renderer->SetMaterials(std::vector(originals.size(), material));
}

void CharacterRendererKVT::ReturnOriginalMaterial() {
    for (const auto& [renderer, originals] : renders) renderer->SetMaterials(originals);
}

void CharacterModelKVT::Describe(Fields<CharacterModelKVT>& fields) {
    using Self = CharacterModelKVT;
    fields.Include<RecyclableObjectKVT>();
    fields.Add("animator", &Self::animator).Add("lod", &Self::lod).Add("main", &Self::main);
    fields.Add("snapshotPosition", &Self::snapshotPosition).Add("StealSlot", &Self::StealSlot);
    fields.Add("WingSlot", &Self::WingSlot).Add("InforAnchor", &Self::InforAnchor).Add("Render", &Self::Render);
    fields.Add("HandStorage", &Self::HandStorage);
}

void CharacterModelKVT::OnSpawn() {
    RecyclableObjectKVT::OnSpawn();
    // SwitchState, because a body from the pool may still have Locomotion as its state, and
    // ChangeState would then do nothing.
    if (animator) animator->SwitchState(AnimationState::Locomotion);
}

void CharacterModelKVT::SetSize(float size) {
    if (main) main->SetLocalScale(Vec3{size});
}

void CharacterModelKVT::ActiveLod(bool on) {
    if (lod) lod->SetEnabled(on);
}

void CharacterGraphicKVT::Describe(Fields<CharacterGraphicKVT>& fields) {
    using Self = CharacterGraphicKVT;
    fields.Add("main", &Self::main).Add("unscaledAnimation", &Self::unscaledAnimation);
    fields.Add("holdingItem", &Self::holdingItem);
}

// Takes up a model that already stands below the object. If there is none, Model stays null until
// ChangeModel.
void CharacterGraphicKVT::OnCreate() { Model = Object().GetComponentInChildren<CharacterModelKVT>(); }

Ref<CharacterAnimatorKVT> CharacterGraphicKVT::Animator() const { return Model ? Model->animator : nullptr; }

void CharacterGraphicKVT::ChangeModel(Ref<SkinDataKVT> skin) {
    // Set before either event is raised, so listeners to both already find the new skin.
    CurrentSkin = skin;
    if (Model) {
        Model->Object().Destroy();
        // Raised only where there was a model to replace, and before the next one is spawned; the
        // first skin raises OnChangeModel alone.
        OnDestroyOldModel.Raise();
    }
    Model = Spawn(skin->ModelPrefab, main);
    Model->Object().SetLocalScale(Vec3{1});
    // Hold and SetMoveSpeed act on Model, so they must follow its assignment. Passing the stored
    // values back in is what carries them over to the new body.
    Hold(holdingItem);
    SetMoveSpeed(moveSpeed);
    if (Animator()) Animator()->SetUnscale(unscaledAnimation);
    // Comes last, so listeners receive a model that already has its item and speed.
    OnChangeModel.Raise(Model);
}

void CharacterGraphicKVT::Hold(Ref<HoldableItem> prefab) {
    // Remembered even if there is no model or it has no hands, so that a later model can take the
    // item up.
    holdingItem = prefab;
    if (Model && Model->HandStorage) Model->HandStorage->Hold(prefab);
    // The new model and what it holds fade with the character.
    if (const auto fadeable = Object().GetComponentInParent<Fadeable>()) fadeable->FindParts();
}

void CharacterGraphicKVT::SetMoveSpeed(float speed) {
    // Stored before the check for an animator, so a speed set while there is none still reaches
    // the next model.
    moveSpeed = speed;
    if (Animator()) Animator()->SetTargetSpeed(speed);
}

void CharacterGraphicKVT::SetAnimatorSpeed(float speed) {
    animatorSpeed = speed;
    if (Animator()) Animator()->SetSpeed(speed);
}

void CharacterGraphicKVT::Pose(AnimationState state, CarryType carry) {
    const auto animator = Animator();
    // A pose asked for during an action is dropped, not kept, so the caller has to ask again
    // afterwards.
    if (!animator || animator->IsDoingAction) return;
    // Both calls do nothing when their value is unchanged, unless a refresh is due, so the same
    // pose can be asked for every frame without restarting the animation.
    animator->ChangeState(state);
    animator->ChangeCarryType(carry);
}

void ParticlePlayerKVT::Describe(Fields<ParticlePlayerKVT>& fields) {
    using Self = ParticlePlayerKVT;
    fields.Add("particle", &Self::particle).Add("IsPlaying", &Self::IsPlaying);
    fields.Method("SetIsPlaying", &Self::SetIsPlaying);
}

void ParticlePlayerKVT::OnUpdate() {
    // Compares the flag with what it was at the last update, and acts only on a change: false to
    // true plays once, and the following updates do nothing. A flag that is set and cleared
    // between two updates goes unnoticed.
    if (std::exchange(isPlaying, IsPlaying) != IsPlaying) IsPlaying ? particle->Play() : particle->Stop();
}

void CreateMaterialKVT::Describe(Fields<CreateMaterialKVT>& fields) {
    fields.Add("suffixes", &CreateMaterialKVT::suffixes);
}
