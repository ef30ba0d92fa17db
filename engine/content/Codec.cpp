/*
 * Reads JSON into the basic field types, with one overload for each; `Codec` falls back on these
 * for what is neither a record, an enum nor a type that reads itself. Vectors go through
 * `ReadVector`, which calls the scalar overloads axis by axis and so shares their range checks.
 */
#include "engine/content/Codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

template <class Vector>
void ReadVector(const Json& json, Vector& value) {
    // For a `Vec3`, the number 2 gives (2, 2, 2), while the list [1, 2] is refused.
    if (json.IsArray() && std::ssize(json.AsArray()) != Vector::length()) {
        throw ContentError(fmt::format("expected {} numbers", Vector::length()));
    }
    for (int axis = 0; axis < Vector::length(); ++axis)
        ReadValue(json.IsArray() ? json.AsArray()[axis] : json, value[axis]);
}

}  // namespace

void ReadValue(const Json& json, bool& value) { value = json.AsBool(); }
void ReadValue(const Json& json, std::int64_t& value) { value = json.AsInteger(); }
void ReadValue(const Json& json, double& value) { value = json.AsNumber(); }
void ReadValue(const Json& json, std::string& value) { value = json.AsString(); }
void ReadValue(const Json& json, Json& value) { value = json; }
void ReadValue(const Json& json, Int2& value) { ReadVector(json, value); }
void ReadValue(const Json& json, Vec2& value) { ReadVector(json, value); }
void ReadValue(const Json& json, Vec3& value) { ReadVector(json, value); }
void ReadValue(const Json& json, Vec4& value) { ReadVector(json, value); }
// Read as a `Vec3` first, so a single number again stands for all three angles.
void ReadValue(const Json& json, Quat& value) { value = FromEuler(Decode<Vec3>(json)); }

void ReadValue(const Json& json, int& value) {
    // 3000000000 fits the 64 bits of `AsInteger` but not an `int`; it is refused rather than
    // wrapped.
    if (!std::in_range<int>(json.AsInteger())) {
        throw ContentError(fmt::format("expected a whole number of 32 bits, found {}", json.Dump()));
    }
    value = static_cast<int>(json.AsInteger());
}

void ReadValue(const Json& json, float& value) {
    // Converting a double beyond a float's range is undefined, so 1e39 must be refused before the
    // cast. A tiny value such as 1e-50 passes and becomes 0.
    if (std::abs(json.AsNumber()) > std::numeric_limits<float>::max()) {
        throw ContentError(fmt::format("expected a number within a float's range, found {}", json.Dump()));
    }
    value = static_cast<float>(json.AsNumber());
}

void ReadValue(const Json& json, Color& value) {
    const std::optional<Color> parsed = Color::Parse(json.AsString());
    if (!parsed) throw ContentError(fmt::format("\"{}\" is no colour", json.AsString()));
    value = *parsed;
}

// Gives an index that `Codec` casts straight to the enum, so the names must stand in order of
// value from 0. The match is exact, including case.
std::size_t ReadEnumerator(const Json& json, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, json.AsString());
    if (found == names.end()) {
        throw ContentError(fmt::format("\"{}\" is none of {}", json.AsString(), fmt::join(names, ", ")));
    }
    return found - names.begin();
}

}  // namespace engine
