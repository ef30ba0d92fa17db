#pragma once

#include <string>
#include <string_view>

/// The player's saved values. Reads come from memory; all writes of one frame are saved together or not at all.
/// A key that is missing or holds another type reads as the default.
namespace engine::Prefs {

bool Has(std::string_view key);

/// Whether the last try to save failed. What could not be saved is kept, and tried again each second.
bool IsSaveFailing();
/// Whether saving fails for want of room on the device, rather than for some other reason.
bool IsSaveOutOfRoom();

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
/// Afterwards the key reads as missing, and the save forgets it with the frame's other writes.
void DeleteKey(std::string_view key);

}  // namespace engine::Prefs
