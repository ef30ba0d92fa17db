#include "tools/playtest/Objects.h"

#include <vector>

#include "engine/scene/Scenes.h"
#include "tools/playtest/Steps.h"

using namespace engine;

namespace playtest {
namespace {

bool PathEndsIn(const SceneObject& object, std::string_view suffix) {
    const std::size_t slash = suffix.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == suffix;
    return object.Name() == suffix.substr(slash + 1) && object.Parent() &&
           PathEndsIn(*object.Parent(), suffix.substr(0, slash));
}

}  // namespace

Ref<SceneObject> FindBySuffix(std::string_view suffix) {
    std::vector<SceneObject*> found;
    for (const SceneObject* root : Scenes::Roots()) {
        root->Visit(Search::IncludeInactive, [&](SceneObject& object) {
            if (PathEndsIn(object, suffix)) found.push_back(&object);
        });
    }
    if (found.empty()) return {};

    const Ref<SceneObject> first = found.front();
    std::erase_if(found, [](const SceneObject* object) { return !object->IsActive(); });
    if (found.size() > 1) {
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
