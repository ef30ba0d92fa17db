#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace playtest {

/// Without the mark that a clone gets.
std::string_view PlainName(const engine::SceneObject& object);

/// The object whose path ends in these names, or none. Of several, the active one; `StepFailure` if that is not one.
engine::Ref<engine::SceneObject> FindBySuffix(std::string_view suffix);
/// Also throws `StepFailure` if there is none.
engine::SceneObject& ObjectAt(std::string_view suffix);

}  // namespace playtest
