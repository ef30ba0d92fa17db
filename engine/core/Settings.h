#pragma once

#include <string>
#include <string_view>

/// Addresses and account keys: `resources/settings.json`, overridden by `settings.json` in the data folder.
namespace engine::Settings {

/// Empty if neither file gives a text for the name.
std::string Get(std::string_view name);
/// Overrides both files until the engine ends.
void Set(std::string_view name, std::string_view value);

}  // namespace engine::Settings
