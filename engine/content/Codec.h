#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/FieldList.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// How each type of field is read from JSON, cloned and written. A field may be a number, a flag, a text, an
/// `enum class` (by name), a vector, a colour, a rotation (as Euler angles), raw `Json`, a `Ref`, a `std::vector`,
/// `std::optional` or `Named` of these, a record that has a `Describe`, or a value that has a
/// `static T FromJson(const Json&)`. With both, `FromJson` reads every form but an object.
namespace engine {

/// A JSON object whose keys content chooses, in the order it lists them.
template <class T>
struct Named : std::vector<std::pair<std::string, T>> {
    const T* Find(std::string_view name) const {
        for (const auto& [key, value] : *this) {
            if (key == name) return &value;
        }
        return nullptr;
    }
};

void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, int& value);
void ReadValue(const Json& json, std::int64_t& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, double& value);
void ReadValue(const Json& json, std::string& value);
void ReadValue(const Json& json, Json& value);
/// A vector is a list of numbers, or one number for every axis.
void ReadValue(const Json& json, Int2& value);
void ReadValue(const Json& json, Vec2& value);
void ReadValue(const Json& json, Vec3& value);
void ReadValue(const Json& json, Vec4& value);
void ReadValue(const Json& json, Quat& value);
void ReadValue(const Json& json, Color& value);
std::size_t ReadEnumerator(const Json& json, std::span<const std::string_view> names);

template <class T>
concept Described = requires { &T::Describe; };

template <class T>
concept ReadsItself = requires(const Json& json) {
    { T::FromJson(json) } -> std::same_as<T>;
};

template <class T>
struct Codec {
    static void Read(const Json& json, T& value, Reader& reader) {
        if constexpr (Described<T>) {
            if constexpr (ReadsItself<T>) {
                if (!json.IsObject()) return void(value = T::FromJson(json));
            }
            FieldsOf<T>().Read(&value, json, reader);
        } else if constexpr (ReadsItself<T>) {
            value = T::FromJson(json);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ReadEnumerator(json, EnumNames<T>));
        } else {
            ReadValue(json, value);
        }
    }

    static void Clone(T& original, T& value) {
        if constexpr (Described<T>) {
            FieldsOf<T>().Clone(&original, &value);
        } else {
            value = original;
        }
    }

    /// Null for what no stored record holds.
    static Json Write(T& value) {
        Json json;
        if constexpr (Described<T>) {
            json = Json::Object{};
            FieldsOf<T>().Write(&value, json);
        } else if constexpr (std::is_enum_v<T>) {
            json = EnumName(value);
        } else if constexpr (std::is_constructible_v<Json, T>) {
            json = Json(value);
        }
        return json;
    }
};

template <class T>
struct Codec<Ref<T>> {
    static std::vector<Instance*> Resolve(const Json& json, Reader& reader) {
        return reader.Resolve(json, {TypeName<T>(), [](Instance& one) { return dynamic_cast<T*>(&one) != nullptr; }});
    }

    static void Read(const Json& json, Ref<T>& value, Reader& reader) {
        const std::vector<Instance*> found = Resolve(json, reader);
        value = found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }

    static void Clone(Ref<T>& original, Ref<T>& value) {
        value = original;
        CloneMap::Repoint(value);
    }

    static Json Write(Ref<T>&) { return {}; }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& values, Reader& reader) {
        values.clear();
        if (IsReference && json.IsString()) return Append(json, values, reader);
        std::size_t index = 0;
        for (const Json& element : json.AsArray()) {
            Within(std::to_string(index++), [&] { Append(element, values, reader); });
        }
    }

    static void Clone(std::vector<T>& original, std::vector<T>& values) {
        values.resize(original.size());
        for (std::size_t i = 0; i < values.size(); ++i) Codec<T>::Clone(original[i], values[i]);
    }

    static Json Write(std::vector<T>& values) {
        Json::Array elements;
        if constexpr (!IsReference) {
            for (T& value : values) elements.push_back(Codec<T>::Write(value));
        }
        return elements;
    }

private:
    static constexpr bool IsReference = std::is_base_of_v<RefBase, T>;

    static void Append(const Json& json, std::vector<T>& values, Reader& reader) {
        if constexpr (IsReference) {
            if (json.IsNull()) values.emplace_back();
            for (Instance* one : Codec<T>::Resolve(json, reader)) {
                values.emplace_back(dynamic_cast<decltype(T{}.Get())>(one));
            }
        } else {
            Codec<T>::Read(json, values.emplace_back(), reader);
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, Reader& reader) {
        value.reset();
        if (!json.IsNull()) Codec<T>::Read(json, value.emplace(), reader);
    }

    static void Clone(std::optional<T>& original, std::optional<T>& value) {
        value.reset();
        if (original) Codec<T>::Clone(*original, value.emplace());
    }

    static Json Write(std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json{}; }
};

template <class T>
struct Codec<Named<T>> {
    static void Read(const Json& json, Named<T>& values, Reader& reader) {
        values.clear();
        for (const Json::Member& member : json.AsObject()) {
            T& value = values.emplace_back(member.key, T{}).second;
            Within(member.key, [&] { Codec<T>::Read(member.value, value, reader); });
        }
    }

    static void Clone(Named<T>& original, Named<T>& values) {
        values.clear();
        for (auto& [key, value] : original) Codec<T>::Clone(value, values.emplace_back(key, T{}).second);
    }

    static Json Write(Named<T>& values) {
        Json::Object members;
        for (auto& [key, value] : values) members.push_back({key, Codec<T>::Write(value)});
        return members;
    }
};

/// Reads a value that holds no references. Throws `ContentError`.
template <class T>
T Decode(const Json& json) {
    T value{};
    Reader plain;
    Codec<T>::Read(json, value, plain);
    return value;
}

/// The compact JSON text of a plain record.
template <class T>
std::string ToJsonText(T record) {
    return Codec<T>::Write(record).Dump();
}

/// Missing members keep the record's defaults and unknown ones are ignored. None for broken JSON or a wrong type.
template <class T>
std::optional<T> FromJsonText(std::string_view text) {
    try {
        return Decode<T>(Json::Parse(text));
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

}  // namespace engine
