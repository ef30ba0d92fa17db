#pragma once

#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"

namespace NQExtension {

/// Two values; as a range, the minimum and the maximum. Content may write `[first, second]`.
template <class T>
struct PairKVT {
    static void Describe(engine::Fields<PairKVT>& fields) {
        fields.Add("First", &PairKVT::First).Add("Second", &PairKVT::Second);
    }

    static PairKVT FromJson(const engine::Json& json) {
        const engine::Json::Array& both = json.AsArray();
        if (both.size() != 2) throw engine::ContentError("expected two values");
        return {engine::Decode<T>(both[0]), engine::Decode<T>(both[1])};
    }

    T First{};
    T Second{};
};

/// An entry of a small look-up list.
template <class T, class V>
struct KeyPair {
    static void Describe(engine::Fields<KeyPair>& fields) {
        fields.Add("Key", &KeyPair::Key).Add("Value", &KeyPair::Value);
    }

    T Key{};
    V Value{};
};

/// A value that tells its listeners each time it is set, changed or not.
template <class T>
class EventVariableWXNKVT {
public:
    static void Describe(engine::Fields<EventVariableWXNKVT>& fields) {
        fields.Add("value", &EventVariableWXNKVT::value);
    }

    const T& Value() const { return value; }
    void SetValue(T next) {
        value = next;
        OnChangeValue.Raise(next);
    }

    engine::Event<T> OnChangeValue;

private:
    T value{};
};

}  // namespace NQExtension
