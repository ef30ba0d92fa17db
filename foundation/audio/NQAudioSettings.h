#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace NQExtension::inline Audio {

/// The names are part of the stored keys.
enum class AudioMixerGroupType { Master, BgMusic, SFX };

/// What the mixer must offer.
namespace AudioUltilities {

std::string_view GroupName(AudioMixerGroupType type);
std::string_view VolumeParameter(AudioMixerGroupType type);
/// From -120 for silence to about 0 for a volume of 1.
float ToDecibels(float volume);

}  // namespace AudioUltilities

/// The player's stored volume, from 0 to 1, and switch for each mixer group.
namespace NQAudioSettings {

inline engine::Event<AudioMixerGroupType> OnChangeAudioVolumn;
inline engine::Event<AudioMixerGroupType> OnChangeAudioState;

/// 0 while the group is off.
float GetVolumn(AudioMixerGroupType type);
void SetVolumn(AudioMixerGroupType type, float value);

bool IsOn(AudioMixerGroupType type);
void SetOn(AudioMixerGroupType type, bool value);
void Toggle(AudioMixerGroupType type);

/// The volume while none is stored. It lives in memory only.
float GetDefault(AudioMixerGroupType type);
void SetDefault(AudioMixerGroupType type, float value);
/// Sets every default to 1, as it is at first.
void InitDefault();

}  // namespace NQAudioSettings
}  // namespace NQExtension::inline Audio
