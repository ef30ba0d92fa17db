#pragma once

#include <vector>

#include "foundation/core/CooldownTimerKVT.h"
#include "foundation/core/RandomExtensionKVT.h"
#include "foundation/core/WeightRandomizerKVT.h"
#include "game/Prelude.h"
#include "game/app/Game.h"
#include "game/workers/Pity.h"
#include "game/workers/Rarity.h"

namespace NQExtension {
class RecyclableObjectKVT;
}

class ListLuckyDataKVT;
class LuckyBlockDataKVT;
class LuckyBlockKVT;
class PickaxeData;

/// Keeps about as many blocks of one type on the map as the player's best pickaxe has earned.
class BlockGeneratorKVT : public Component {
public:
    static void Describe(Fields<BlockGeneratorKVT>& fields);

    void OnStart() override;
    void OnUpdate() override;

    Ref<LuckyBlockDataKVT> data;
    std::vector<Ref<LuckyBlockKVT>> spawnedBlocks;  ///< Those that are not back in the pool.

private:
    Routine IEInit();
    /// The first fill, whose blocks run out one after another.
    Routine IECreate(int count);
    /// The first block of a rare type.
    Routine IEWaitCreate();
    void CalculateSpawnTime();
    void OwnPickaxe() { CalculateSpawnTime(); }
    void Spawn(float lifetime);
    WorkerQuality GetRandomQuality();
    void OnBlockRecycle(Ref<RecyclableObjectKVT> block);

    float timeRecycle = 60;  ///< Seconds that a block lives.
    RandomCooldownTimerKVT spawnTimer;
    std::vector<PityData<WorkerQuality>> qualityPity;  ///< The first that is full wins.
    WeightRandomizerKVT<WorkerQuality> qualityRandomizer;
    float delayTime = 0;
    float quantity = 0;
    float startQuantity = 0;
    bool isInitialized = false;
};

/// Spawns plain blocks of the types that suit the player's best pickaxe.
class CharacterBlockGenerator : public Component {
public:
    static void Describe(Fields<CharacterBlockGenerator>& fields);

    /// The type whose first worker is nearest to the pickaxe's luck.
    Ref<LuckyBlockDataKVT> GetNearestBlock(const PickaxeData& pickaxe) const;
    Ref<LuckyBlockDataKVT> GetRandomBlock(const PickaxeData& pickaxe) const;

    void OnStart() override { timer.ResetNextTime(); }
    void OnUpdate() override;

private:
    void Spawn();

    Ref<ListLuckyDataKVT> blockData;
    float timeRecycle = 60;
    RandomCooldownTimerKVT timer;
    DistancePowerConfig distancePowerConfig;
};
