#pragma once

#include <vector>

#include "game/Prelude.h"

/// The order of both is part of the content: lists of colours, icons and weights are indexed by it.
enum class Rarity { Common, Rare, Epic, Legendary, Mythic, God, Secret, King };
enum class WorkerQuality { Normal, Gold, Diamond, Rainbow, Radioactive, Heaven, Lava, Water };

struct QualitySize {
    static void Describe(Fields<QualitySize>& fields);

    WorkerQuality Quality = WorkerQuality::Normal;
    float SizeBoost = 0;
};

template <class T>
struct RarityData {
    ::Rarity Rarity = ::Rarity::Common;
    T Value{};
};

namespace RarityExtension {

/// 0 for a quality that is not listed.
float GetSizeBoost(const std::vector<QualitySize>& sizes, WorkerQuality quality);
/// How many items each quality gets when they are dealt out in turn.
std::vector<int> DistributeQualities(int itemCount, int qualityCount);

}  // namespace RarityExtension
