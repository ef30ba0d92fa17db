/*
 * Shuffles index numbers rather than elements, so callers can draw from a list without changing
 * it.
 */
#include "foundation/core/ListExtensionKVT.h"

#include <numeric>

namespace NQExtension::ListExtensionKVT {

std::vector<int> Shuffle(int n) {
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Range leaves out its upper end, so i + 1 lets an element keep its place.
    for (int i = n - 1; i > 0; --i) std::swap(order[i], order[engine::Random::Range(0, i + 1)]);
    return order;
}

}  // namespace NQExtension::ListExtensionKVT
