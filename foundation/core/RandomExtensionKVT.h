#pragma once

#include "foundation/core/ValueTypes.h"

namespace NQExtension {

/// How fast a weight falls off with the distance from a reference index: an exponent for each of four bands.
struct DistancePowerConfig {
    static void Describe(engine::Fields<DistancePowerConfig>& fields);

    int LowDistance = 0;  ///< The width of the near band on the low side.
    int HighDistance = 0;
    float PowerLow = 0;        ///< Beyond the low band.
    float PowerLowToZero = 0;  ///< Inside it, distance 0 included.
    float PowerOneToHigh = 0;  ///< Inside the high band.
    float PowerHigh = 0;       ///< Beyond it.
};

namespace RandomExtensionKVT {

/// True with that probability, which counts as at least 0.0001.
bool Bool(float probability);
/// Both ends are included.
float Random(PairKVT<float> range);
int Random(PairKVT<int> range);

/// 1 / (distance + 1) ^ power, with the power of the band in which `index` lies as seen from `input`.
float GetWeight(int input, int index, const DistancePowerConfig& config);
/// An index below `max`; each candidate `i` weighs `GetWeight(i, current, config)`.
int GetRandomIndex(int current, int max, const DistancePowerConfig& config);

}  // namespace RandomExtensionKVT
}  // namespace NQExtension
