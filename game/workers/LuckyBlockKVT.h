#pragma once

#include <functional>

#include "engine/render/Curve.h"
#include "foundation/core/RecyclableObjectKVT.h"
#include "game/Prelude.h"
#include "game/workers/Rarity.h"

namespace engine {
class AudioClip;
class Collider;
class Label;
class Material;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace NQExtension::inline GUI {
class GraphicScaleKVT;
}

class CharacterModelKVT;
class HealthKVT;
class LuckyBlockDataKVT;
class LuckySpinnerKVT;
class RarityAura;
class SkinDataKVT;

class BlockModel : public RecyclableObjectKVT {
public:
    static void Describe(Fields<BlockModel>& fields);

    engine::Color Color;  ///< Of the chips that fly off it.
};

/// The chips of one hit.
class BlockBreakEffect : public RecyclableObjectKVT {
public:
    static void Describe(Fields<BlockBreakEffect>& fields);

    void Play(float size, Color color);
    static Gradient GetGradient(Color color);

private:
    Ref<ParticleSystem> particle;
    float baseRadius = 0.5f;
    int burstCount = 5;
};

/// A block that the pickaxe breaks, which leaves a spinner. Left alone, it shrinks away when its time is up.
class LuckyBlockKVT : public RecyclableObjectKVT {
public:
    static void Describe(Fields<LuckyBlockKVT>& fields);

    /// Dresses it and starts its life of that much game time.
    void SetData(Ref<LuckyBlockDataKVT> type, WorkerQuality blockQuality, float lifetime);
    void WaitRecycle(float lifetime) { StartRoutine(IEWaitRecycle(lifetime)); }

    void OnStart() override;

    Ref<HealthKVT> health;
    Ref<LuckyBlockDataKVT> data;
    WorkerQuality quality = WorkerQuality::Normal;

private:
    void SetQuality(WorkerQuality value);
    void ChangeModel(Ref<BlockModel> model);
    void PlaceInforBar();
    Routine IEWaitRecycle(float lifetime);
    void OnTakeDamage();
    void SpawnBreak(Ref<BlockBreakEffect> prefab);
    void OnDead();
    void Spin();

    Ref<Label> timeText;
    Ref<Label> nameText;
    Ref<SpriteRenderer> qualityIcon;
    Ref<SceneObject> inforAnchor;
    Ref<SceneObject> inforBar;
    float inforBarMaxHeight = 10;
    Ref<LuckySpinnerKVT> spinnerPrefab;
    Ref<SceneObject> modelParent;
    Ref<RecyclableObjectKVT> dissapearEffect;
    Ref<BlockBreakEffect> breakPrefab;
    Ref<RecyclableObjectKVT> destroyEffect;
    Ref<AudioClip> hitSound;
    Ref<AudioClip> breakSound;
    Ref<GraphicScaleKVT> scale;
    Ref<Collider> _collider;
    Ref<RarityAura> qualityAura;
    Ref<BlockModel> currentModel;
};

/// Flashes the silhouettes of what a block might hold, and then lets the drop grow out of itself.
class LuckySpinnerKVT : public RecyclableObjectKVT {
public:
    static void Describe(Fields<LuckySpinnerKVT>& fields);

    void Spin(Ref<LuckyBlockDataKVT> data, WorkerQuality quality);

    bool IsSpinning = false;

private:
    Routine IESpin(Ref<LuckyBlockDataKVT> data, WorkerQuality quality);
    Routine IESpawnModels(Ref<LuckyBlockDataKVT> data);
    Ref<CharacterModelKVT> SpawnModel(const SkinDataKVT& skin);
    /// Pops up from nothing, and then goes to `scale` in `time`.
    void Scale(Ref<SceneObject> target, float time, float scale, std::function<void()> finish = {});

    Ref<SceneObject> workerParent;
    Ref<Material> spinMat;
    float spinTime = 1;
    float timeWait = 0.2f;  ///< Seconds for each flash, and for the reveal.
    float timeRecycle = 0;
};
