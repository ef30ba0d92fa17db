/*
 * Looks layer names up in the "Layers" constant, where a name's place in the list is its bit in a
 * mask. Masks are built by applying names in order, so a later one overrides an earlier one.
 */
#include "engine/scene/Layer.h"

#include "engine/content/ResourceStore.h"

namespace engine {
namespace {

void Apply(LayerMask& mask, std::string_view name) {
    if (name == "*") {
        mask = LayerMask::All();
    } else if (name.starts_with('-')) {
        // A name at index 3 clears bit 3, which matters only if something before it has set that
        // bit.
        mask.bits &= ~(1u << Layer::Named(name.substr(1)).index);
    } else {
        mask.bits |= 1u << Layer::Named(name).index;
    }
}

}  // namespace

Layer Layer::Named(std::string_view name) {
    const Json* names = Use<ResourceStore>().Constant("Layers");
    // Stops at 32, the number of bits in a mask; of equal names the first wins.
    for (int index = 0; names && index < std::ssize(names->AsArray()) && index < 32; ++index) {
        if (names->AsArray()[index].AsString() == name) return {index};
    }
    throw ContentError(fmt::format("there is no layer \"{}\"", name));
}

Layer Layer::FromJson(const Json& name) { return Named(name.AsString()); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) Apply(mask, name);
    return mask;
}

LayerMask LayerMask::FromJson(const Json& names) {
    if (names.IsString()) return Of({names.AsString()});
    LayerMask mask;
    for (const Json& name : names.AsArray()) Apply(mask, name.AsString());
    return mask;
}

}  // namespace engine
