/*
 * Finds scene objects by the tail of their path. `PathEndsIn` matches a suffix from its last name
 * upwards, asking `HasName` about one object and then moving on to the parent. `FindBySuffix`
 * tries this throughout the loaded scenes and settles which match counts.
 */
#include "tools/playtest/Objects.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Scenes.h"
#include "game/app/Game.h"
#include "game/houses/WorkerHouseKVT.h"
#include "tools/playtest/Steps.h"

namespace playtest {
namespace {

bool HasName(const SceneObject& object, std::string_view name) {
    if (name == "@home") return PlayerHouse() && &PlayerHouse()->Object() == &object;
    // Children count from 1, so `[2]` is the second child of its parent. A root has no such place,
    // and its real name is compared instead.
    if (name.starts_with('[') && object.Parent()) {
        const auto siblings = object.Parent()->Children();
        return name == fmt::format("[{}]", std::ranges::find(siblings, &object) - siblings.begin() + 1);
    }
    return object.Name() == name || PlainName(object) == name;
}

bool PathEndsIn(const SceneObject& object, std::string_view suffix) {
    const std::size_t slash = suffix.rfind('/');
    if (slash == std::string_view::npos) return HasName(object, suffix);
    const std::string_view name = suffix.substr(slash + 1);
    const std::string_view above = suffix.substr(0, slash);
    const Ref<SceneObject> parent = object.Parent();
    if (name == "**") return PathEndsIn(object, above) || (parent && PathEndsIn(*parent, suffix));
    return HasName(object, name) && parent && PathEndsIn(*parent, above);
}

}  // namespace

std::string_view PlainName(const SceneObject& object) {
    // Without the mark, `find` returns `npos` and the whole name is kept.
    return std::string_view(object.Name()).substr(0, object.Name().find("(Clone)"));
}

Ref<SceneObject> FindBySuffix(std::string_view suffix) {
    constexpr std::string_view any = "any:";
    const bool takesAny = suffix.starts_with(any);
    if (takesAny) suffix.remove_prefix(any.size());

    std::vector<SceneObject*> found;
    for (const SceneObject* root : Scenes::Roots()) {
        root->Visit(Search::IncludeInactive, [&](SceneObject& object) {
            if (PathEndsIn(object, suffix)) found.push_back(&object);
        });
    }
    if (found.empty()) return {};

    // Kept before the inactive ones are erased, so that a suffix that matches nothing active still
    // yields an object. Only active matches can be ambiguous: one active among three is fine, and
    // `any:` accepts the first of several.
    const Ref<SceneObject> first = found.front();
    std::erase_if(found, [](const SceneObject* object) { return !object->IsActive(); });
    if (found.size() > 1 && !takesAny) {
        throw StepFailure(fmt::format("{} could be {} or {}", suffix, found[0]->Path(), found[1]->Path()));
    }
    return found.empty() ? first : found.front();
}

SceneObject& ObjectAt(std::string_view suffix) {
    const Ref<SceneObject> object = FindBySuffix(suffix);
    if (!object) throw StepFailure(fmt::format("there is no object {}", suffix));
    return *object;
}

}  // namespace playtest
