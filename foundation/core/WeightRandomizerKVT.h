#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace NQExtension {

template <class T>
struct WeightData {
    static void Describe(engine::Fields<WeightData>& fields) {
        fields.Add("Data", &WeightData::Data).Add("Weight", &WeightData::Weight);
    }

    T Data{};
    float Weight = 0;
};

/// Picks among its items, each as often as its share of the total weight.
template <class T>
class WeightRandomizerKVT {
public:
    static void Describe(engine::Fields<WeightRandomizerKVT>& fields) {
        fields.Add("items", &WeightRandomizerKVT::items);
    }

    WeightRandomizerKVT() = default;
    explicit WeightRandomizerKVT(std::vector<WeightData<T>> items) : items(std::move(items)) {}

    std::vector<WeightData<T>>& Items() { return items; }
    const std::vector<WeightData<T>>& Items() const { return items; }
    void SetItems(std::vector<WeightData<T>> value) { items = std::move(value); }
    void AddItem(T data, float weight) { items.push_back({std::move(data), weight}); }

    /// Of the positive weights.
    float TotalWeight() const {
        float total = 0;
        for (const WeightData<T>& item : items) total += item.Weight > 0 ? item.Weight : 0;
        return total;
    }

    /// The first item if nothing has weight, and the empty value if there is none.
    T GetRandomItem() const {
        if (items.empty()) return T{};
        const float drawn = engine::Random::Range(0.0f, TotalWeight());
        float sum = 0;
        for (const WeightData<T>& item : items) {
            sum += item.Weight;
            if (drawn <= sum) return item.Data;
        }
        return items.front().Data;
    }

    /// Logs each item's weight and chance, under the text that `nameOf` gives for its data.
    template <class NameOf>
    void LogPercent(NameOf nameOf) const {
        const auto rounded = [](double value) { return std::nearbyint(value * 100) / 100; };
        for (const WeightData<T>& item : items) {
            engine::Log::Info("{0}: {1} {2}%", nameOf(item.Data), rounded(item.Weight),
                              rounded(item.Weight * 100 / TotalWeight()));
        }
    }

private:
    std::vector<WeightData<T>> items;
};

/// Something that carries its own weight.
class IWeight {
public:
    virtual ~IWeight() = default;
    virtual float GetWeight() const = 0;
};

namespace WeightRandomizerExtension {

/// `T` is a reference or a pointer to an `IWeight`.
template <class T>
T RandomElementByWeight(const std::vector<T>& list) {
    WeightRandomizerKVT<T> randomizer;
    for (const T& item : list) randomizer.AddItem(item, item->GetWeight());
    return randomizer.GetRandomItem();
}

}  // namespace WeightRandomizerExtension
}  // namespace NQExtension
