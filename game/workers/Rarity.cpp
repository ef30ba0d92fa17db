/*
 * Looks up the size bonus of a quality and deals a number of items out over the qualities in turn.
 */
#include "game/workers/Rarity.h"

#include <algorithm>

void QualitySize::Describe(Fields<QualitySize>& fields) {
    fields.Add("Quality", &QualitySize::Quality).Add("SizeBoost", &QualitySize::SizeBoost);
}

float RarityExtension::GetSizeBoost(const std::vector<QualitySize>& sizes, WorkerQuality quality) {
    const auto found = std::ranges::find(sizes, quality, &QualitySize::Quality);
    return found == sizes.end() ? 0 : found->SizeBoost;
}

std::vector<int> RarityExtension::DistributeQualities(int itemCount, int qualityCount) {
    std::vector<int> counts(std::max(qualityCount, 0));
    // Seven items over three qualities give 3, 2 and 2. An empty list ends the loop before the
    // modulo could divide by zero.
    for (int item = 0; item < itemCount && !counts.empty(); ++item) ++counts[item % qualityCount];
    return counts;
}
