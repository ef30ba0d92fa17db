#pragma once

#include <vector>

#include "foundation/core/ListBaseDataKVT.h"
#include "foundation/core/ValueTypes.h"
#include "game/Prelude.h"
#include "game/workers/Rarity.h"
#include "game/workers/WorkerDataKVT.h"

namespace NQExtension {
struct DistancePowerConfig;
}

class BlockModel;

/// In which zones blocks of a type appear.
struct BlockSpawnConfig {
    static void Describe(Fields<BlockSpawnConfig>& fields);

    int ZoneIndex = 0;
    int ZoneRange = 1;  ///< Zones this far from `ZoneIndex`, or farther, get none.
    float DistancePower = 0;
    std::vector<float> ZoneRates;  ///< The weight of a zone by its distance.
};

struct SpawnConfigs {
    float DistancePower = 1;
    int HighestOffset = 0;
};

/// A type of lucky block. Its entries are the workers it can drop.
class LuckyBlockDataKVT : public ListBaseDataKVT<WorkerDataKVT> {
public:
    static void Describe(Fields<LuckyBlockDataKVT>& fields);

    /// How many should stand on the map at once; less than 1 for a rare type.
    float GetQuantity(int luck) const;
    /// The luck that counts for a drop: a pickaxe far below the block is helped up.
    int GetLuck(int luck) const;
    Ref<WorkerDataKVT> GetRandomWorker(int luck, const DistancePowerConfig& config) const;
    Ref<BlockModel> GetBlockModel(WorkerQuality quality) const;

    void OnLoaded() override;

    ::Rarity Rarity = ::Rarity::Common;
    int Health = 1;
    int MaxLuck = 0;
    ::Rarity MinRarity = ::Rarity::Common;
    ::Rarity MaxRarity = ::Rarity::Common;
    float QuantityStart = 1;  ///< The quantity goes from here to `QuantityEnd`...
    float QuantityEnd = 1;
    int QuantityIndex = 0;  ///< ...as luck goes from here, over `QuantityRange`.
    int QuantityRange = 1;
    float Size = 1;
    bool IsTrigger = false;  ///< It can be walked through.
    Ref<BlockModel> Model;
    std::vector<KeyPair<WorkerQuality, Ref<BlockModel>>> RareModels;
    BlockSpawnConfig SpawnConfig;
};

class ListLuckyDataKVT : public ListBaseDataKVT<LuckyBlockDataKVT> {};
