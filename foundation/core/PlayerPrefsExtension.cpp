/*
 * Encodes booleans, dates, big numbers, vectors and colours as the integers, floats and strings
 * that the preference store takes. Each setter and its getter must agree on keys and encoding,
 * since values saved earlier are read back through them.
 */
#include "foundation/core/PlayerPrefsExtension.h"

#include <algorithm>

#include "foundation/core/ColorExtensionKVT.h"

namespace NQExtension {

using namespace engine;

void JsonDateTime::Describe(Fields<JsonDateTime>& fields) { fields.Add("value", &JsonDateTime::value); }

namespace PlayerPrefsExtension {
namespace {

std::string AxisKey(std::string_view key, int axis) {
    constexpr const char* Endings[] = {"_x", "_y", "_z"};
    return std::string(key) + Endings[axis];
}

}  // namespace

void SetBool(std::string_view key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

// The fallback travels as 1 or 0 and passes the same comparison. A stored 2 reads as false even if
// the fallback is true.
bool GetBool(std::string_view key, bool fallback) { return Prefs::GetInt(key, fallback ? 1 : 0) == 1; }

// A stored -5 reads as 0, and 2,000,000,000 as 1,000,000,000.
int GetCount(std::string_view key) { return std::clamp(Prefs::GetInt(key), 0, 1'000'000'000); }

void SetDateTime(std::string_view key, DateTime value) { SetValue(key, JsonDateTime(value)); }

DateTime GetDateTime(std::string_view key, DateTime fallback) { return GetValue(key, JsonDateTime(fallback)); }

void SetBigNumber(std::string_view key, BigNumberKVT value) { Prefs::SetString(key, value.ValueString()); }

BigNumberKVT GetBigNumber(std::string_view key, BigNumberKVT fallback) {
    const auto stored = BigNumberKVT::FromValueString(Prefs::GetString(key));
    return stored && stored->baseValue >= 0 ? *stored : fallback;
}

void SetVector3(std::string_view key, Vec3 value) {
    // A vector takes three entries: the key "pos" becomes "pos_x", "pos_y" and "pos_z".
    for (int axis = 0; axis < 3; ++axis) Prefs::SetFloat(AxisKey(key, axis), value[axis]);
}

Vec3 GetVector3(std::string_view key, Vec3 fallback) {
    Vec3 value;
    // Each axis falls back by itself, so a partly stored vector mixes stored and fallback parts.
    for (int axis = 0; axis < 3; ++axis) value[axis] = Prefs::GetFloat(AxisKey(key, axis), fallback[axis]);
    return value;
}

void SetColor(std::string_view key, Color value) { Prefs::SetString(key, ColorExtensionKVT::ToHexaCode(value)); }

Color GetColor(std::string_view key, Color fallback) {
    return ColorExtensionKVT::ToColor(Prefs::GetString(key), fallback);
}

}  // namespace PlayerPrefsExtension
}  // namespace NQExtension
