#pragma once

#include <algorithm>
#include <vector>

#include "foundation/core/ListExtensionKVT.h"
#include "game/Prelude.h"

/// That many different elements at random, or all of them if the list holds no more.
template <class T>
std::vector<T> PickDistinct(const std::vector<T>& list, int count) {
    return ListExtensionKVT::RandomElements(list, std::min(count, static_cast<int>(list.size())));
}
