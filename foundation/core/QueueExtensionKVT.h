#pragma once

#include <queue>
#include <utility>

namespace NQExtension::QueueExtensionKVT {

/// Moves all of `addQueue`, which must be another queue, to the end of `queue`.
template <class T>
void AddRange(std::queue<T>& queue, std::queue<T>& addQueue) {
    for (; !addQueue.empty(); addQueue.pop()) queue.push(std::move(addQueue.front()));
}

}  // namespace NQExtension::QueueExtensionKVT
