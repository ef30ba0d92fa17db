#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class Json;

/// One of up to 32 layers, named in `resources/Constants/Layers.json`. Cameras and physics queries choose by them.
struct Layer {
    int index = 0;

    /// Throws `ContentError` for a name that is not listed.
    static Layer Named(std::string_view name);
    static Layer FromJson(const Json& name);

    bool operator==(const Layer&) const = default;
};

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    /// A name or a list of names, in which "*" adds every layer and "-Name" takes one away.
    static LayerMask FromJson(const Json& names);

    bool Contains(Layer layer) const { return (bits >> layer.index & 1u) != 0; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
