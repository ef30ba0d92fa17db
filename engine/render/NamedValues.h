#pragma once

#include <string_view>

#include "engine/content/Codec.h"

namespace engine {

template <class T>
T ValueOr(const Named<T>& values, std::string_view name, T fallback) {
    const T* found = values.Find(name);
    return found ? *found : fallback;
}

/// Replaces the value of that name, or adds it.
template <class T>
void Assign(Named<T>& values, std::string_view name, T value) {
    for (auto& [key, held] : values) {
        if (key == name) return void(held = value);
    }
    values.emplace_back(name, value);
}

}  // namespace engine
