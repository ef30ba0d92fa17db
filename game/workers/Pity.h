#pragma once

#include <vector>

#include "game/Prelude.h"

/// Counts misses, so that something rare can be granted after enough of them. It is never stored.
struct PityTry {
    static void Describe(Fields<PityTry>& fields) {
        fields.Add("MaxTry", &PityTry::MaxTry).Add("tryCount", &PityTry::tryCount);
    }

    void Success() { tryCount = 0; }
    void Fail() { ++tryCount; }
    bool IsMax() const { return tryCount >= MaxTry; }

    /// Counts a hit or a miss, and tells which.
    template <class Predicate>
    bool Try(Predicate isHit) {
        const bool hit = isHit();
        hit ? Success() : Fail();
        return hit;
    }

    /// If it is full, empties it and answers true.
    bool CheckMax() {
        const bool full = IsMax();
        if (full) Success();
        return full;
    }

    int MaxTry = 0;
    int tryCount = 0;
};

template <class T>
struct PityData {
    static void Describe(Fields<PityData>& fields) { fields.Add("Data", &PityData::Data).Add("Pity", &PityData::Pity); }

    T Data{};
    PityTry Pity;
};

namespace PityExtension {

/// Empties the pities whose data matches, and counts a miss for all others.
template <class T, class Predicate>
void Try(std::vector<PityData<T>>& pities, Predicate matches) {
    for (PityData<T>& entry : pities) entry.Pity.Try([&] { return matches(entry.Data); });
}

}  // namespace PityExtension
