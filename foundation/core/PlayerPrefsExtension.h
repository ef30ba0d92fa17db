#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/DateTime.h"
#include "engine/core/Prefs.h"
#include "foundation/core/BigNumberKVT.h"

namespace NQExtension {

/// A date as it is stored.
struct JsonDateTime {
    static void Describe(engine::Fields<JsonDateTime>& fields);

    JsonDateTime() = default;
    JsonDateTime(engine::DateTime date) : value(date.ToBinary()) {}
    operator engine::DateTime() const { return engine::DateTime::FromBinary(value); }

    std::int64_t value = 0;
};

/// Typed values in the preference store. What is missing or cannot be read gives the fallback.
namespace PlayerPrefsExtension {

void SetBool(std::string_view key, bool value);
/// Only a stored 1 is true.
bool GetBool(std::string_view key, bool fallback = false);

/// Between 0 and a billion whatever is stored, so that adding to it cannot overflow.
int GetCount(std::string_view key);

void SetDateTime(std::string_view key, engine::DateTime value);
engine::DateTime GetDateTime(std::string_view key, engine::DateTime fallback = {});

void SetBigNumber(std::string_view key, BigNumberKVT value);
/// A negative amount counts as unreadable.
BigNumberKVT GetBigNumber(std::string_view key, BigNumberKVT fallback = {});

void SetVector3(std::string_view key, engine::Vec3 value);
engine::Vec3 GetVector3(std::string_view key, engine::Vec3 fallback = {});

void SetColor(std::string_view key, engine::Color value);
engine::Color GetColor(std::string_view key, engine::Color fallback = {});

/// Stores the fields that the record describes, as JSON.
template <class T>
void SetValue(std::string_view key, const T& record) {
    engine::Prefs::SetString(key, engine::ToJsonText(record));
}

template <class T>
T GetValue(std::string_view key, T fallback = {}) {
    const std::string text = engine::Prefs::GetString(key);
    return text.empty() ? fallback : engine::FromJsonText<T>(text).value_or(std::move(fallback));
}

}  // namespace PlayerPrefsExtension
}  // namespace NQExtension
