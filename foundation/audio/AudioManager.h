#pragma once

#include <deque>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/audio/AudioItem.h"
#include "foundation/audio/NQAudioSettings.h"
#include "foundation/core/Singleton.h"

namespace engine {
class AudioMixer;
}

namespace NQExtension::inline Audio {

/// Keeps one effect from being played too often.
struct SoundPlayer {
    explicit SoundPlayer(float delayTime) : delayTime(delayTime) {}

    void PlaySound(engine::Ref<engine::AudioClip> clip);

    double lastTimePlaySound = std::numeric_limits<double>::lowest();
    float delayTime;  ///< The least gap, in real seconds.
};

/// Plays one music track and any number of effects, at the player's volumes. A missing clip is ignored everywhere.
class AudioManager : public Singleton<AudioManager> {
public:
    static void Describe(engine::Fields<AudioManager>& fields);

    /// `PlaySFX`, or nothing in a scene that has no manager.
    static void TryPlaySFX(engine::Ref<engine::AudioClip> clip);

    void PlaySFX(engine::Ref<engine::AudioClip> clip);
    /// All at once.
    void PlaySFX(const std::vector<engine::Ref<engine::AudioClip>>& clips);
    void PlayButtonClickSFX() { PlaySFX(buttonClickAudio); }
    void Play3DSFX(engine::Ref<engine::AudioClip> clip, engine::Vec3 position, float maxDistance,
                   engine::AudioRolloffMode mode);
    /// Plays the effect unless it came too recently, and has it wait `delay` real seconds from now on.
    void PlayDelaySFX(engine::Ref<engine::AudioClip> clip, float delay);

    /// Loops the clip. If it is the music already, it starts over only with `overrideClip`.
    void ChangeBGMusic(engine::Ref<engine::AudioClip> clip, bool overrideClip);
    void PauseBGMusic();
    void UnPauseBGMusic();
    void ReplayBGMusic();

    /// The item is the caller's until it is recycled.
    engine::Ref<AudioItem> PlaySound(engine::Ref<engine::AudioClip> clip, AudioMixerGroupType type, bool loop);
    engine::Ref<AudioItem> GetAudioItem(AudioMixerGroupType type);
    void RecycleAudioItem(engine::Ref<AudioItem> item);

    engine::Ref<engine::AudioMixerGroup> GetMixerGroup(AudioMixerGroupType type) const;
    /// `value` runs from 0 to 1.
    void SetMixerVolume(AudioMixerGroupType type, float value);
    void SetMixerVolume(std::string_view parameter, float value);

    void OnStart() override;

private:
    void ApplyVolume(AudioMixerGroupType type);

    engine::Ref<engine::AudioMixer> mainMixer;
    engine::Ref<AudioItem> audioItemPrefab;
    float defaultBGMusicVolume = 1;
    float defaultSfxVolume = 1;
    engine::Ref<engine::AudioClip> buttonClickAudio;
    int playingBGMusicID = 0;
    engine::Ref<AudioItem> bgAudioItem;
    std::deque<engine::Ref<AudioItem>> UnuseAudioItems;
    std::unordered_map<int, SoundPlayer> soundPlayers;  ///< By the clip's instance id.
};

}  // namespace NQExtension::inline Audio
