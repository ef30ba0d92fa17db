#pragma once

#include <vector>

#include "foundation/core/ListExtensionKVT.h"

namespace NQExtension {

/// Draws every element of a list once, in random order, before any comes again.
/// The list stays the caller's and must outlive this; changes to it count from the next round.
template <class T>
class UniquePopListKVT {
public:
    UniquePopListKVT() = default;
    explicit UniquePopListKVT(const std::vector<T>& source) : source(&source) {}
    explicit UniquePopListKVT(std::vector<T>&&) = delete;

    void SetSource(const std::vector<T>& list) { *this = UniquePopListKVT(list); }
    void SetSource(std::vector<T>&&) = delete;

    /// The empty value if the list is empty.
    T Pop() {
        if (clone.empty() && source) clone = *source;
        return ListExtensionKVT::PopRandomElement(clone);
    }

private:
    const std::vector<T>* source = nullptr;
    std::vector<T> clone;
};

}  // namespace NQExtension
