/*
 * Holds small scene behaviours: marking the nearest member of a group, spawning scaled effects,
 * resting particles that are far off, turning objects with the camera and animating a ring. The
 * nearest search spans two phases of a frame: members register in `OnUpdate`, then the calculator
 * compares them in `OnLateUpdate` and empties its list.
 */
#include "game/world/SceneHelpers.h"

#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/core/TransformExtensionKVT.h"
#include "foundation/core/Vector3ExtensionKVT.h"
#include "game/actors/VirtualCameraControllerKVT.h"
#include "game/app/Game.h"

namespace {
const Register<NearestGroupKVT, NearestCalculatorKVT, EffectSpawnerKVT, ParticleCull, FollowCameraObjectKVT,
               WakeZoneKVT, FixScale, LODEditZH>
    classes;
}

void NearestGroupKVT::Describe(Fields<NearestGroupKVT>& fields) {
    fields.Add("GroupID", &NearestGroupKVT::GroupID).Add("main", &NearestGroupKVT::main);
}

void NearestGroupKVT::Toggle(bool show) {
    // `exchange` stores the new state and hands back the old one, so the indicator is touched only
    // on a change. The initial false matches `OnStart`, which hides it.
    if (std::exchange(lastState, show) != show) main->SetActive(show);
}

// Needed on every frame, as the list is emptied after each comparison; a member that stops
// updating simply drops out.
void NearestGroupKVT::OnUpdate() { NearestCalculatorKVT::Ins()->Register(this); }

void NearestCalculatorKVT::OnLateUpdate() {
    const auto distance = [from = target().Position()](const auto& member) {
        // Squared distances sort just like real ones and need no square root.
        return SqrLength(member->Position() - from);
    };
    for (const auto& member : _all) member->IsNearest = false;
    for (auto member = _all.begin(); member != _all.end(); ++member) {
        // Finds the group's leader so far among the members before this one. If there is none, the
        // search ends at the member itself, which then takes the lead.
        const auto best = std::find_if(_all.begin(), member, [&](const auto& earlier) {
            return earlier->IsNearest && earlier->GroupID == (*member)->GroupID;
        });
        // Only a strictly nearer member takes over: with squared distances 9, 4 and 4 the second
        // wins and the third does not. For the first of a group both names mean the same member,
        // so the flag must be cleared before it is set.
        if (best != member && distance(*member) >= distance(*best)) continue;
        (*best)->IsNearest = false;
        (*member)->IsNearest = true;
    }
    // Waits until all are compared, so a member that led only for a while is not switched on.
    for (const auto& member : _all) member->Toggle(member->IsNearest);
    _all.clear();
}

void EffectSpawnerKVT::Describe(Fields<EffectSpawnerKVT>& fields) {
    using Self = EffectSpawnerKVT;
    fields.Add("local", &Self::local).Add("effectPrefab", &Self::effectPrefab).Add("scale", &Self::scale);
}

void EffectSpawnerKVT::Play() {
    if (!effectPrefab) return;
    const auto effect = local ? Spawn(effectPrefab, Object()) : Spawn(effectPrefab, Position());
    // Set on every play, since a pooled effect may come back with another size.
    effect->Object().SetLocalScale(Vec3{scale});
}

void ParticleCull::Describe(Fields<ParticleCull>& fields) { fields.Add("_particle", &ParticleCull::_particle); }

void ParticleCull::OnUpdate() {
    if (!Vector3ExtensionKVT::IsInRange(_particle->Position(), VirtualCameraControllerKVT::Ins()->LastPos,
                                        cullDistance)) {
        _particle->Stop();
        // Stopping alone would let live particles fade out in their own time; clearing removes
        // them at once.
        _particle->Clear();
    } else if (!_particle->IsPlaying()) {
        // Asked only when it is not playing, so a running system is left alone, while one that
        // ended by itself starts again in range.
        _particle->Play();
    }
}

void FollowCameraObjectKVT::Describe(Fields<FollowCameraObjectKVT>& fields) {
    fields.Add("onlyY", &FollowCameraObjectKVT::onlyY);
}

void FollowCameraObjectKVT::OnStart() { _camera = Camera::Main(); }

void FollowCameraObjectKVT::OnUpdate() {
    if (!_camera) return;
    if (onlyY) return TransformExtensionKVT::SetEulerAngleY(Object(), _camera->Object().EulerAngles().y);
    Object().SetRotation(_camera->Object().Rotation());
}

void WakeZoneKVT::Describe(Fields<WakeZoneKVT>& fields) {
    fields.Include<RecyclableObjectKVT>();
    fields.Add("graphic", &WakeZoneKVT::graphic).Add("doTime", &WakeZoneKVT::doTime);
}

void WakeZoneKVT::DoWake(float size) {
    // The last run ended at scale 0, so a reused ring has to be reset.
    graphic->SetLocalScale(Vec3{1});
    // With the default `doTime` of 0.5 it swells for half a second, shrinks for one and recycles
    // after 1.5 seconds.
    Sequence(this)
        .Append(tween::Scale(this, graphic, Vec3{size}, doTime).SetEase(Ease::InOutSine))
        .Append(tween::Scale(this, graphic, Vec3{0}, 2 * doTime).SetEase(Ease::InOutSine))
        .OnComplete([this] { Recycle(); });
}

void LODEditZH::Describe(Fields<LODEditZH>& fields) {
    fields.Add("lod", &LODEditZH::lod).Add("levelName", &LODEditZH::levelName);
}
