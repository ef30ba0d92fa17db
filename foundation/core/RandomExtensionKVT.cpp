/*
 * Draws random booleans, numbers and distance-weighted indices. For an index, GetRandomIndex
 * weighs every candidate with GetWeight, whose exponent comes from PowerAt, and leaves the draw to
 * a WeightRandomizerKVT.
 */
#include "foundation/core/RandomExtensionKVT.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "foundation/core/WeightRandomizerKVT.h"

namespace NQExtension {

void DistancePowerConfig::Describe(engine::Fields<DistancePowerConfig>& fields) {
    fields.Add("LowDistance", &DistancePowerConfig::LowDistance)
        .Add("HighDistance", &DistancePowerConfig::HighDistance)
        .Add("PowerLow", &DistancePowerConfig::PowerLow)
        .Add("PowerLowToZero", &DistancePowerConfig::PowerLowToZero)
        .Add("PowerOneToHigh", &DistancePowerConfig::PowerOneToHigh)
        .Add("PowerHigh", &DistancePowerConfig::PowerHigh);
}

namespace RandomExtensionKVT {
namespace {

float PowerAt(int offset, const DistancePowerConfig& config) {
    // With LowDistance 2 and HighDistance 3, offsets -2 to 0 use PowerLowToZero and 1 to 3 use
    // PowerOneToHigh; -3 uses PowerLow and 4 uses PowerHigh.
    if (offset > config.HighDistance) return config.PowerHigh;
    if (offset < -config.LowDistance) return config.PowerLow;
    return offset > 0 ? config.PowerOneToHigh : config.PowerLowToZero;
}

}  // namespace

bool Bool(float probability) { return engine::Random::Value() < std::clamp(probability, 0.0001f, 1.0f); }

float Random(PairKVT<float> range) { return engine::Random::Range(range.First, range.Second); }

// The integer Range excludes its upper end, hence the + 1.
int Random(PairKVT<int> range) { return engine::Random::Range(range.First, range.Second + 1); }

float GetWeight(int input, int index, const DistancePowerConfig& config) {
    const int offset = index - input;
    // Adding 1 avoids dividing by zero at distance 0, where the weight is 1 whatever the power. An
    // offset of 3 with power 2 weighs 1/16.
    return 1 / std::pow(static_cast<float>(std::abs(offset) + 1), PowerAt(offset, config));
}

int GetRandomIndex(int current, int max, const DistancePowerConfig& config) {
    WeightRandomizerKVT<int> randomizer;
    // The candidate is passed as the input, so the offset is current - i: with current 5,
    // candidate 3 has offset 2 and gets a high-side power.
    for (int i = 0; i < max; ++i) randomizer.AddItem(i, GetWeight(i, current, config));
    return randomizer.GetRandomItem();
}

}  // namespace RandomExtensionKVT
}  // namespace NQExtension
