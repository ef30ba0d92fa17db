/*
 * Stores a volume and an on/off switch for each mixer group in the player's preferences, and
 * translates groups and volumes into the mixer's terms. The setters write first and then raise an
 * event, so a listener that reads the value back gets the new one. Defaults stand in for volumes
 * that were never stored.
 */
#include "foundation/audio/NQAudioSettings.h"

#include <array>
#include <cmath>

#include "engine/core/Static.h"
#include "foundation/core/PlayerDatas.h"
#include "foundation/core/PlayerPrefsExtension.h"

namespace NQExtension::inline Audio {

using namespace engine;

std::string_view AudioUltilities::GroupName(AudioMixerGroupType type) {
    if (type == AudioMixerGroupType::Master) return "Master";
    return type == AudioMixerGroupType::BgMusic ? "BgMusic" : "Sfx";
}

std::string_view AudioUltilities::VolumeParameter(AudioMixerGroupType type) {
    if (type == AudioMixerGroupType::Master) return "MasterVolume";
    return type == AudioMixerGroupType::BgMusic ? "BgMusicVolume" : "SfxVolume";
}

// The small offset keeps the logarithm finite at 0. A volume of 0.5 gives about -6 decibels.
float AudioUltilities::ToDecibels(float volume) { return 20 * std::log10(volume + 0.000001f); }

namespace NQAudioSettings {
namespace {

using PlayerPrefsKeysKVT::AUDIO_VOLUMN;
using PlayerPrefsKeysKVT::IS_AUDIO_ON;

// Indexed by the enum's value, so its entries follow the order of AudioMixerGroupType.
Static<std::array<float, EnumNames<AudioMixerGroupType>.size()>> defaultVolums{{1, 1, 1}};

std::string Key(std::string_view prefix, AudioMixerGroupType type) {
    // Renaming an enumerator changes the key, and the player's stored value would no longer be
    // found.
    return std::string(prefix).append(EnumName(type));
}

}  // namespace

float GetVolumn(AudioMixerGroupType type) {
    // Values are stored as given and clamped here, so a stored 1.5 reads as 1.
    return IsOn(type) ? Clamp01(Prefs::GetFloat(Key(AUDIO_VOLUMN, type), GetDefault(type))) : 0;
}

void SetVolumn(AudioMixerGroupType type, float value) {
    Prefs::SetFloat(Key(AUDIO_VOLUMN, type), value);
    OnChangeAudioVolumn.Raise(type);
}

// A group that was never switched counts as on.
bool IsOn(AudioMixerGroupType type) { return PlayerPrefsExtension::GetBool(Key(IS_AUDIO_ON, type), true); }

void SetOn(AudioMixerGroupType type, bool value) {
    PlayerPrefsExtension::SetBool(Key(IS_AUDIO_ON, type), value);
    OnChangeAudioState.Raise(type);
}

void Toggle(AudioMixerGroupType type) { SetOn(type, !IsOn(type)); }

float GetDefault(AudioMixerGroupType type) { return defaultVolums->at(static_cast<std::size_t>(type)); }

// Raises no event, so a caller that wants the change heard has to apply the volume itself.
void SetDefault(AudioMixerGroupType type, float value) { defaultVolums->at(static_cast<std::size_t>(type)) = value; }

void InitDefault() { defaultVolums->fill(1); }

}  // namespace NQAudioSettings
}  // namespace NQExtension::inline Audio
