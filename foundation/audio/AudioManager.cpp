/*
 * Plays music and effects through a pool of audio items and passes the stored volumes on to the
 * mixer. An effect takes an item from the pool, or a new one if none is left, and its completion
 * callback puts the item back. Music keeps one item of its own from track to track. Changes in the
 * audio settings arrive as events and end in ApplyVolume, as does the first setup in OnStart.
 */
#include "foundation/audio/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "foundation/core/ComponentExtensionKVT.h"

namespace NQExtension::inline Audio {

using namespace engine;
using enum AudioMixerGroupType;

const Register<AudioManager> classes;

void SoundPlayer::PlaySound(Ref<AudioClip> clip) {
    // The last time starts at the lowest double, so the first call gets through. A refused call
    // does not renew it, so steady requests cannot silence the effect for good.
    if (Time::RealNow() <= lastTimePlaySound + delayTime) return;
    AudioManager::TryPlaySFX(clip);
    lastTimePlaySound = Time::RealNow();
}

void AudioManager::Describe(Fields<AudioManager>& fields) {
    fields.Add("mainMixer", &AudioManager::mainMixer)
        .Add("audioItemPrefab", &AudioManager::audioItemPrefab)
        .Add("defaultBGMusicVolume", &AudioManager::defaultBGMusicVolume)
        .Add("defaultSfxVolume", &AudioManager::defaultSfxVolume)
        .Add("buttonClickAudio", &AudioManager::buttonClickAudio);
}

void AudioManager::OnStart() {
    NQAudioSettings::OnChangeAudioState.Add(this, &AudioManager::ApplyVolume);
    NQAudioSettings::OnChangeAudioVolumn.Add(this, &AudioManager::ApplyVolume);
    // The defaults must be in place before the volumes are applied, because GetVolumn falls back
    // on them. Setting them raises no event, hence the explicit loop.
    NQAudioSettings::SetDefault(BgMusic, defaultBGMusicVolume);
    NQAudioSettings::SetDefault(SFX, defaultSfxVolume);
    for (const AudioMixerGroupType type : {Master, BgMusic, SFX}) ApplyVolume(type);
}

void AudioManager::TryPlaySFX(Ref<AudioClip> clip) {
    if (Ins()) Ins()->PlaySFX(clip);
}

void AudioManager::PlaySFX(Ref<AudioClip> clip) {
    // A missing clip yields no item, and so nothing to recycle.
    if (const Ref<AudioItem> item = PlaySound(clip, SFX, false)) item->OnCompleted({item, &AudioItem::Recyle});
}

void AudioManager::PlaySFX(const std::vector<Ref<AudioClip>>& clips) {
    for (const Ref<AudioClip>& clip : clips) PlaySFX(clip);
}

void AudioManager::Play3DSFX(Ref<AudioClip> clip, Vec3 position, float maxDistance, AudioRolloffMode mode) {
    if (!clip) return;
    const Ref<AudioItem> item = GetAudioItem(SFX);
    item->Object().SetPosition(position);
    // The item is spatial for this sound only, as RecycleAudioItem turns it back to normal.
    item->Set3DSound(mode, 0, maxDistance);
    item->PlaySoundOnce(clip);
    item->OnCompleted({item, &AudioItem::Recyle});
}

void AudioManager::PlayDelaySFX(Ref<AudioClip> clip, float delay) {
    if (!clip) return;
    // An existing player keeps its own gap; 0.1 is only for a clip's first request.
    SoundPlayer& player = soundPlayers.try_emplace(clip->InstanceId(), 0.1f).first->second;
    player.PlaySound(clip);
    // Set after playing, so this call is judged by the previous gap and `delay` counts for the
    // next. If a clip plays at 10 seconds with a delay of 2, a request at 11 is refused. A refused
    // call still changes the gap.
    player.delayTime = delay;
}

void AudioManager::ChangeBGMusic(Ref<AudioClip> clip, bool overrideClip) {
    if (!clip || (clip->InstanceId() == playingBGMusicID && !overrideClip)) return;
    playingBGMusicID = clip->InstanceId();
    // The item is fetched for the first track and reused afterwards, so a new track replaces the
    // old one instead of playing over it.
    if (!bgAudioItem) bgAudioItem = GetAudioItem(BgMusic);
    bgAudioItem->PlaySoundLoop(clip);
}

void AudioManager::PauseBGMusic() {
    if (bgAudioItem) bgAudioItem->PauseImmedietely();
}

void AudioManager::UnPauseBGMusic() {
    if (bgAudioItem) bgAudioItem->UnpauseImmedietely();
}

void AudioManager::ReplayBGMusic() {
    // Pausing left the volume at 0, so it is restored before the clip starts over.
    UnPauseBGMusic();
    if (bgAudioItem) bgAudioItem->Play();
}

Ref<AudioItem> AudioManager::PlaySound(Ref<AudioClip> clip, AudioMixerGroupType type, bool loop) {
    if (!clip) return {};
    const Ref<AudioItem> item = GetAudioItem(type);
    if (loop) {
        item->PlaySoundLoop(clip);
    } else {
        item->PlaySoundOnce(clip);
    }
    return item;
}

Ref<AudioItem> AudioManager::GetAudioItem(AudioMixerGroupType type) {
    Ref<AudioItem> item;
    // Empty references are dropped on the way. The pop also runs after an item is found, so from
    // {empty, A, B} it takes A and leaves only B.
    for (; !item && !UnuseAudioItems.empty(); UnuseAudioItems.pop_front()) item = UnuseAudioItems.front();
    if (!item) item = Instantiate(audioItemPrefab, {.parent = Object()});
    item->SetMixer(GetMixerGroup(type));
    return item;
}

void AudioManager::RecycleAudioItem(Ref<AudioItem> item) {
    // An item queued twice would be handed to two callers at once.
    if (ComponentExtensionKVT::ContainComponent(UnuseAudioItems, item)) return;
    UnuseAudioItems.push_back(item);
    // The item is reset for its next user: no old callback, no running fade, full volume, no
    // spatial sound. It also returns under the manager, wherever its last user had put it.
    item->OnCompleted({});
    item->UnpauseImmedietely();
    item->SetNormalSound();
    item->Object().SetParent(Object());
    item->Object().SetActive(false);
}

Ref<AudioMixerGroup> AudioManager::GetMixerGroup(AudioMixerGroupType type) const {
    return mainMixer->FindGroup(AudioUltilities::GroupName(type));
}

void AudioManager::SetMixerVolume(AudioMixerGroupType type, float value) {
    SetMixerVolume(AudioUltilities::VolumeParameter(type), value);
}

void AudioManager::SetMixerVolume(std::string_view parameter, float value) {
    mainMixer->SetFloat(parameter, AudioUltilities::ToDecibels(value));
}

// A group that is off reads as 0, so the switch and the volume both reach the mixer this way.
void AudioManager::ApplyVolume(AudioMixerGroupType type) { SetMixerVolume(type, NQAudioSettings::GetVolumn(type)); }

}  // namespace NQExtension::inline Audio
