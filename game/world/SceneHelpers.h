#pragma once

#include <string>
#include <vector>

#include "foundation/core/RecyclableObjectKVT.h"
#include "foundation/core/Singleton.h"
#include "game/Prelude.h"

namespace engine {
class Camera;
class LodGroup;
class ParticleSystem;
}  // namespace engine

/// Shows an indicator while it is the member of its group that is nearest to the `NearestCalculatorKVT`.
class NearestGroupKVT : public Component {
public:
    static void Describe(Fields<NearestGroupKVT>& fields);

    void Toggle(bool show);
    void OnStart() override { main->SetActive(false); }
    void OnUpdate() override;

    std::string GroupID;
    bool IsNearest = false;

private:
    Ref<SceneObject> main;
    bool lastState = false;
};

/// Each frame, finds the nearest of every group to its own object.
class NearestCalculatorKVT : public Singleton<NearestCalculatorKVT> {
public:
    /// For this frame.
    void Register(Ref<NearestGroupKVT> member) { _all.push_back(member); }
    SceneObject& target() const { return Object(); }
    void OnLateUpdate() override;

private:
    std::vector<Ref<NearestGroupKVT>> _all;
};

/// Plays a pooled effect at its object.
class EffectSpawnerKVT : public Component {
public:
    static void Describe(Fields<EffectSpawnerKVT>& fields);

    void Play();
    void SetPrefab(Ref<RecyclableObjectKVT> prefab) { effectPrefab = prefab; }
    void SetScale(float value) { scale = value; }

private:
    bool local = true;  ///< As a child of its object.
    Ref<RecyclableObjectKVT> effectPrefab;
    float scale = 1;
};

/// Rests a particle system while the camera is far away.
class ParticleCull : public Component {
public:
    static void Describe(Fields<ParticleCull>& fields);
    void OnUpdate() override;

private:
    static constexpr float cullDistance = 34.5f;

    Ref<ParticleSystem> _particle;
};

/// Turns its object as the main camera is turned.
class FollowCameraObjectKVT : public Component {
public:
    static void Describe(Fields<FollowCameraObjectKVT>& fields);
    void OnStart() override;
    void OnUpdate() override;

private:
    bool onlyY = false;
    Ref<Camera> _camera;
};

/// A ring that swells, shrinks away and recycles itself.
class WakeZoneKVT : public RecyclableObjectKVT {
public:
    static void Describe(Fields<WakeZoneKVT>& fields);
    void DoWake(float size);

private:
    Ref<SceneObject> graphic;
    float doTime = 0.5f;
};

/// Marks for authoring.
class FixScale : public Component {};

class LODEditZH : public Component {
public:
    static void Describe(Fields<LODEditZH>& fields);

    Ref<LodGroup> lod;
    std::string levelName = "lod_level";
};
