#include "engine/core/Ref.h"

#include <fmt/core.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t NoSlot = ~0u;

// The table belongs to the process, not to an engine, so that a static Ref reads as none in the next engine.
constinit std::vector<detail::InstanceSlot> slots;
std::uint32_t firstFree = NoSlot;
int lastInstanceId = 0;

}  // namespace

detail::InstanceSlot* detail::instanceSlots = nullptr;

void detail::ThrowEmptyRef(std::string_view typeName) {
    throw std::logic_error(fmt::format("used an empty reference to {}", typeName));
}

Instance::Instance() : instanceId(++lastInstanceId), slot(firstFree) {
    if (slot == NoSlot) {
        slot = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
        detail::instanceSlots = slots.data();
    } else {
        firstFree = slots[slot].nextFree;
    }
    slots[slot].instance = this;
}

Instance::~Instance() {
    slots[slot] = {nullptr, nullptr, slots[slot].generation + 1, firstFree};
    firstFree = slot;
}

std::string Instance::Whereabouts() const { return fmt::format("instance {}", instanceId); }

}  // namespace engine
