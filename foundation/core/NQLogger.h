#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace NQExtension::NQLogger {

/// An information line, wrapped in a colour tag.
void Log(std::string_view text, engine::Color color);

}  // namespace NQExtension::NQLogger
