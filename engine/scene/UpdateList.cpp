/*
 * Calls one hook on its members in order, while letting them join and leave during the pass.
 * Joining appends and leaving only blanks an entry; the next `Run` closes the gaps and restores
 * the order before it calls anyone.
 */
#include "engine/scene/UpdateList.h"

#include <algorithm>

namespace engine {

UpdateList::UpdateList(Hook which)
    : hook(which == Hook::Update ? &Component::OnUpdate : &Component::OnLateUpdate),
      slot(which == Hook::Update ? &Component::updateSlot : &Component::lateUpdateSlot) {}

void UpdateList::Add(Component& component) {
    component.*slot = static_cast<int>(members.size());
    members.push_back(&component);
    isTidy = false;
}

void UpdateList::Remove(Component& component) {
    // A negative slot means not in the list, so removing twice does nothing.
    if (component.*slot < 0) return;
    members[std::exchange(component.*slot, -1)] = nullptr;
    isTidy = false;
}

void UpdateList::Run() {
    if (!isTidy) Tidy();
    // The index survives a reallocation by `Add`, and the fixed count leaves newcomers for the
    // next pass.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (Component* member = members[i]) Guarded(member, [&] { (member->*hook)(); });
    }
}

void UpdateList::Tidy() {
    std::erase(members, nullptr);
    const auto order = [](const Component* member) { return member->type->updateOrder; };
    // Only newcomers can be out of place, so each is moved forward to behind its equals.
    for (auto member = members.begin(); member != members.end(); ++member) {
        if (member == members.begin() || order(member[-1]) <= order(*member)) continue;
        // With orders 0, 5, 0 the last member moves to index 1, behind its equal.
        std::rotate(std::ranges::upper_bound(members.begin(), member, order(*member), {}, order), member, member + 1);
    }
    for (int i = 0; i < std::ssize(members); ++i) members[i]->*slot = i;
    isTidy = true;
}

}  // namespace engine
