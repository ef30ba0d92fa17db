#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <type_traits>

/// Queries over any range. Each reads it once from the front, and gives the element's empty value if it finds none.
namespace NQExtension::IEnumerableExtensionKVT {

template <class Range>
using ElementOf = std::iter_value_t<decltype(std::ranges::begin(std::declval<Range&>()))>;

template <class Range, class Selector>
using KeyOf = std::remove_cvref_t<std::invoke_result_t<Selector&, const ElementOf<Range>&>>;

template <class Range, class Predicate>
bool HasItem(Range&& list, Predicate predict) {
    return std::ranges::any_of(list, predict);
}

template <class Range, class Predicate>
int CountItem(Range&& list, Predicate predict) {
    return static_cast<int>(std::ranges::count_if(list, predict));
}

template <class Range>
int Count(Range&& list) {
    return static_cast<int>(std::ranges::distance(list));
}

/// By the key's own `CompareTo` if it has one. Not-a-number comes before every number.
template <class Key>
bool ComesBefore(const Key& a, const Key& b) {
    if constexpr (requires { a.CompareTo(b); }) {
        return a.CompareTo(b) < 0;
    } else if constexpr (std::is_floating_point_v<Key>) {
        return a < b || (std::isnan(a) && !std::isnan(b));
    } else {
        return a < b;
    }
}

/// A later element wins only if `compare(its key, the best key)` holds.
template <class Range, class Selector, class Compare>
ElementOf<Range> ExtremumBy(Range&& list, Selector selector, Compare compare) {
    std::optional<std::pair<ElementOf<Range>, KeyOf<Range, Selector>>> best;
    for (const auto& element : list) {
        auto key = std::invoke(selector, element);
        if (!best || compare(key, best->second)) best.emplace(element, std::move(key));
    }
    return best ? best->first : ElementOf<Range>{};
}

/// Of equal keys, the earliest wins.
template <class Range, class Selector>
ElementOf<Range> MinBy(Range&& list, Selector selector) {
    return ExtremumBy(list, selector, [](const auto& key, const auto& best) { return ComesBefore(key, best); });
}

template <class Range, class Selector>
ElementOf<Range> MaxBy(Range&& list, Selector selector) {
    return ExtremumBy(list, selector, [](const auto& key, const auto& best) { return ComesBefore(best, key); });
}

template <class Range, class Selector>
KeyOf<Range, Selector> SumBy(Range&& source, Selector selector) {
    KeyOf<Range, Selector> sum{};
    for (const auto& element : source) sum = sum + std::invoke(selector, element);
    return sum;
}

}  // namespace NQExtension::IEnumerableExtensionKVT
