/*
 * Names the strings under which values are stored between runs. The string, not the constant's
 * name, identifies a saved value: a constant can be renamed freely, but a changed string no longer
 * finds what players have already saved, and reading falls back to the default.
 */
#pragma once

#include <string_view>

#include "game/Prelude.h"

/// The fixed keys of the game's stored values.
namespace PlayerPrefKeysKVT {

inline constexpr std::string_view STAGE_INDEX = "stage_index";
// The spelling is part of the stored key, here and in the next one, so correcting it would lose
// the saved setting.
inline constexpr std::string_view FOV_SETING = "fov_seting";
inline constexpr std::string_view SENSITIVE_SETING = "sensitive_seting";
inline constexpr std::string_view IS_TPS = "is_tps";
inline constexpr std::string_view IS_SELECTED_VIEW = "is_selected_view";
inline constexpr std::string_view IS_SELECTED_EVENT = "is_selected_event";
// Whether auto-attack is switched on; the next key tells whether the switch has been unlocked.
inline constexpr std::string_view IS_AUTO_ATTACK = "is_auto_attack";
inline constexpr std::string_view AUTO_ATTACK_ENABLED = "auto_attack_enabled";
inline constexpr std::string_view STANDING_LAND_ID = "standing_land_id";
inline constexpr std::string_view SELECTED_WORLD_ID = "selected_world_id";
inline constexpr std::string_view WIN_COUNT = "win_count";
inline constexpr std::string_view SAVED_COUNT = "saved_count";
inline constexpr std::string_view USE_ROTATE_CAMERA = "use_rotate_camera";
inline constexpr std::string_view PLAY_TIME = "play_time";
inline constexpr std::string_view IS_GAME_STARTED = "is_game_started";
inline constexpr std::string_view ROLE_SELECTED = "role_selected";
inline constexpr std::string_view COMPLETE_STEAL_TUTORIAL = "complete_steal_tutorial";
inline constexpr std::string_view COMPLETE_MINE_TUTORIAL = "complete_mine_tutorial";
inline constexpr std::string_view COMPLETED_COLLECT_MONEY_TUTORIAL = "completed_collect_money_tutorial";
inline constexpr std::string_view COMPLETED_LOCK_HOUSE_TUTORIAL = "completed_lock_house_tutorial";
// The stored string differs from the constant's name, so search for both.
inline constexpr std::string_view WATCH_COUNT = "unlock_watch_count";
inline constexpr std::string_view STEAL_COUNT = "steal_count";

}  // namespace PlayerPrefKeysKVT
