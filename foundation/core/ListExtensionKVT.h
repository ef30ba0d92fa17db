/*
 * Reads, removes, copies and shuffles list elements. The single-element helpers go through
 * GetElementClamp to read and PopAt to remove, which is where empty lists and bad indices are
 * caught. Random picks come in two forms: one draws a single index, the other walks an index order
 * made by Shuffle(int) and looks the elements up in the caller's list as they are pulled. The
 * eager variants of the lazy sequences simply drain one with ToList.
 */
#pragma once

#include <algorithm>
#include <queue>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/core/LazySequence.h"

/// Reading or popping one element gives `T{}` where there is none. A lazy sequence reads its list as it goes, so the
/// list must outlive it and stay as it is during a read.
namespace NQExtension::ListExtensionKVT {

template <class T>
int LastIndex(const std::vector<T>& list) {
    // Gives -1 for an empty list. The cast comes before the subtraction, which in an unsigned type
    // would wrap round.
    return static_cast<int>(list.size()) - 1;
}

template <class T>
T GetElementClamp(const std::vector<T>& list, int index) {
    // The emptiness test must come first: std::clamp is undefined when its upper bound, here -1,
    // lies below its lower one. In a list of three, index 7 reads element 2 and index -4 reads
    // element 0.
    return list.empty() ? T{} : list[std::clamp(index, 0, LastIndex(list))];
}

template <class T>
T FirstElement(const std::vector<T>& list) {
    return GetElementClamp(list, 0);
}

template <class T>
T LastElement(const std::vector<T>& list) {
    return GetElementClamp(list, LastIndex(list));
}

template <class T>
T PopAt(std::vector<T>& list, std::ptrdiff_t index) {
    // This test also covers a failed search, whose index equals the size, and the -1 that
    // LastIndex gives for an empty list.
    if (index < 0 || index >= std::ssize(list)) return T{};
    T element = std::move(list[index]);
    list.erase(list.begin() + index);
    return element;
}

template <class T>
T PopFirstElement(std::vector<T>& list) {
    return PopAt(list, 0);
}

template <class T>
T PopLastElement(std::vector<T>& list) {
    return PopAt(list, LastIndex(list));
}

/// Takes out the first match.
template <class T, class Predicate>
T Remove(std::vector<T>& list, Predicate match) {
    // Without a match find_if returns the end, so the index equals the size and PopAt leaves the
    // list alone.
    return PopAt(list, std::ranges::find_if(list, match) - list.begin());
}

template <class T, class Predicate>
bool Contain(const std::vector<T>& list, Predicate match) {
    return std::ranges::any_of(list, match);
}

template <class T, class Predicate>
T FindLast(const std::vector<T>& list, Predicate match) {
    const auto found = std::find_if(list.rbegin(), list.rend(), match);
    return found == list.rend() ? T{} : *found;
}

/// Throws `std::out_of_range`.
template <class T>
void Swap(std::vector<T>& list, int indexA, int indexB) {
    std::swap(list.at(indexA), list.at(indexB));
}

template <class T, class Range>
void Add(std::vector<T>& list, const Range& additionList) {
    std::ranges::copy(additionList, std::back_inserter(list));
}

/// Of a list or a set.
template <class Container>
std::vector<typename Container::value_type> Clone(const Container& list) {
    return {list.begin(), list.end()};
}

template <class T>
std::vector<T> ReverseList(const std::vector<T>& list) {
    return {list.rbegin(), list.rend()};
}

template <class T>
LazySequence<T> ReverseEnumerable(const std::vector<T>& list) {
    // The optional delays reading the size until the first pull, so elements added between
    // creating the sequence and reading it are included. Three elements come out as indices 2, 1,
    // 0.
    return LazySequence<T>([&list, left = std::optional<std::size_t>{}]() mutable -> std::optional<T> {
        if (!left) left = list.size();
        if (*left == 0) return std::nullopt;
        return list.at(--*left);
    });
}

template <class T>
std::queue<T> ToQueue(const std::vector<T>& list) {
    return std::queue<T>(std::deque<T>(list.begin(), list.end()));
}

// The queue is taken by value, so emptying it here leaves a caller's queue intact unless it was
// moved in.
template <class T>
std::vector<T> ValueList(std::queue<T> queue) {
    std::vector<T> values;
    for (; !queue.empty(); queue.pop()) values.push_back(std::move(queue.front()));
    return values;
}

template <class Map>
std::vector<typename Map::mapped_type> ValueList(const Map& dict) {
    std::vector<typename Map::mapped_type> values;
    for (const auto& entry : dict) values.push_back(entry.second);
    return values;
}

template <class Map>
std::unordered_set<typename Map::key_type> KeyHashset(const Map& dict) {
    std::unordered_set<typename Map::key_type> keys;
    for (const auto& entry : dict) keys.insert(entry.first);
    return keys;
}

/// 0 for an empty list.
template <class T>
int RandomIndex(const std::vector<T>& list) {
    return list.empty() ? 0 : engine::Random::Range(0, static_cast<int>(list.size()));
}

template <class T>
T RandomElement(const std::vector<T>& list) {
    // For an empty list RandomIndex gives 0, which GetElementClamp turns into T{}.
    return GetElementClamp(list, RandomIndex(list));
}

template <class T>
T PopRandomElement(std::vector<T>& list) {
    return PopAt(list, RandomIndex(list));
}

/// The numbers below `n` in random order.
std::vector<int> Shuffle(int n);

/// Up to `count` matching elements, in one shuffled pass over the list after another: none comes twice in a pass.
template <class T, class Predicate>
LazySequence<T> RandomElements(const std::vector<T>& list, int count, Predicate predict) {
    // The closure keeps its place between pulls: pass is the current index order, next the
    // position in it, and left the number still owed. With three matching elements and a count of
    // 5, one pass gives three and a second, newly shuffled, gives two.
    return LazySequence<T>([&list, predict, count, left = count, pass = std::vector<int>{},
                            next = std::size_t{0}]() mutable -> std::optional<T> {
        while (left > 0 && !list.empty()) {
            if (next == pass.size()) {
                // A finished pass that has left the count untouched proves that no element
                // matches; without this stop the loop would reshuffle forever. The test for an
                // empty pass keeps the very first pull from being taken for that case.
                const bool nothingMatches = !pass.empty() && left == count;
                if (nothingMatches) break;
                pass = Shuffle(static_cast<int>(list.size()));
                next = 0;
            }
            const T& element = list.at(pass[next++]);
            if (!predict(element)) continue;
            --left;
            return element;
        }
        return std::nullopt;
    });
}

template <class T>
LazySequence<T> IERandomElements(const std::vector<T>& list, int count) {
    return RandomElements(list, count, [](const T&) { return true; });
}

/// Exactly `count` elements, unless the list is empty; none repeats before all have come.
template <class T>
std::vector<T> RandomElements(const std::vector<T>& list, int count) {
    return IERandomElements(list, count).ToList();
}

template <class T, class Predicate>
T RandomElement(const std::vector<T>& list, Predicate predict) {
    // Asking for one element means at most one pass over the list; if nothing matches, the result
    // is empty and FirstElement gives T{}.
    return FirstElement(RandomElements(list, 1, predict).ToList());
}

/// Every element once, in another random order with each read.
template <class T>
LazySequence<T> Shuffle(const std::vector<T>& list) {
    return LazySequence<T>([&list, order = std::vector<int>{}, next = std::size_t{0}]() mutable -> std::optional<T> {
        // The order is drawn on the first pull, not when the sequence is made. An empty list gives
        // an empty order, so the next line ends the sequence at once.
        if (next == 0) order = Shuffle(static_cast<int>(list.size()));
        if (next == order.size()) return std::nullopt;
        return list.at(order[next++]);
    });
}

template <class T>
std::vector<T> Mix(const std::vector<T>& list) {
    return Shuffle(list).ToList();
}

}  // namespace NQExtension::ListExtensionKVT
