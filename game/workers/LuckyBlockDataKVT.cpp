/*
 * Answers what a block type does at a given luck: how many blocks should stand on the map, which
 * worker drops, and which model a quality wears. The checks at load time guard the divisions made
 * later, here and in the block generator.
 */
#include "game/workers/LuckyBlockDataKVT.h"

#include <algorithm>

#include "foundation/core/RandomExtensionKVT.h"
#include "foundation/core/WeightRandomizerKVT.h"
#include "game/workers/LuckyBlockKVT.h"

namespace {
const Register<LuckyBlockDataKVT, ListLuckyDataKVT> classes;
}

void BlockSpawnConfig::Describe(Fields<BlockSpawnConfig>& fields) {
    using Self = BlockSpawnConfig;
    fields.Add("ZoneIndex", &Self::ZoneIndex).Add("ZoneRange", &Self::ZoneRange);
    fields.Add("DistancePower", &Self::DistancePower).Add("ZoneRates", &Self::ZoneRates);
}

void LuckyBlockDataKVT::Describe(Fields<LuckyBlockDataKVT>& fields) {
    using Self = LuckyBlockDataKVT;
    fields.Include<ListBaseDataKVT>();
    fields.Add("Rarity", &Self::Rarity).Add("Health", &Self::Health).Add("MaxLuck", &Self::MaxLuck);
    fields.Add("MinRarity", &Self::MinRarity).Add("MaxRarity", &Self::MaxRarity);
    fields.Add("QuantityStart", &Self::QuantityStart).Add("QuantityEnd", &Self::QuantityEnd);
    fields.Add("QuantityIndex", &Self::QuantityIndex).Add("QuantityRange", &Self::QuantityRange);
    fields.Add("Size", &Self::Size).Add("IsTrigger", &Self::IsTrigger).Add("Model", &Self::Model);
    fields.Add("RareModels", &Self::RareModels).Add("SpawnConfig", &Self::SpawnConfig);
}

void LuckyBlockDataKVT::OnLoaded() {
    // GetQuantity divides by QuantityRange, and the generator divides a block's life by the
    // quantity, so none of them may be 0.
    if (QuantityRange <= 0 || QuantityStart <= 0 || QuantityEnd <= 0)
        throw ContentError("the quantities and their range must be above 0");
    if (Datas.empty()) throw ContentError("a block needs a worker to drop");
}

float LuckyBlockDataKVT::GetQuantity(int luck) const {
    // Luck outside the range is held at its ends. With a QuantityIndex of 10, a QuantityRange of
    // 20 and quantities from 0.5 to 4.5, a luck of 15 is 5 steps of 20 and gives 1.5; a luck of 8
    // gives 0.5, and 40 gives 4.5.
    const auto steps = static_cast<float>(std::clamp(luck - QuantityIndex, 0, QuantityRange));
    return Lerp(QuantityStart, QuantityEnd, steps / static_cast<float>(QuantityRange));
}

// Adds 3 for each whole 12 points that are lacking. With a MaxLuck of 50, a luck of 10 lacks 40,
// which holds 12 three times, and becomes 19. A luck of 40 stays as it is, since the integer
// division gives 0, and 60 is cut to 50.
int LuckyBlockDataKVT::GetLuck(int luck) const { return std::clamp(luck + 3 * ((MaxLuck - luck) / 12), 0, MaxLuck); }

Ref<WorkerDataKVT> LuckyBlockDataKVT::GetRandomWorker(int luck, const DistancePowerConfig& config) const {
    // Built anew for each draw, since the weights depend on the luck passed in.
    WeightRandomizerKVT<Ref<WorkerDataKVT>> workers;
    for (const auto& worker : Datas)
        workers.AddItem(worker, RandomExtensionKVT::GetWeight(GetLuck(luck), worker->Index, config));
    return workers.GetRandomItem();
}

Ref<BlockModel> LuckyBlockDataKVT::GetBlockModel(WorkerQuality quality) const {
    const auto special = std::ranges::find(RareModels, quality, [](const auto& entry) { return entry.Key; });
    // A quality without an entry gets the ordinary model. If a quality is listed twice, the first
    // entry counts.
    return special == RareModels.end() ? Model : special->Value;
}
