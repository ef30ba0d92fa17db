/*
 * Plays effects and music through a manager built from its template and reads the result from the
 * mixer, the saved preferences and the audio sources below the manager. Volume settings act on the
 * mixer, while fades act on a source's own volume. Finished effects leave their items under the
 * manager for the next play, so the tests count both busy sources and children.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "foundation/audio/AudioManager.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace NQExtension;
using enum AudioMixerGroupType;

class Sound : public EngineTest {
protected:
    // Members are built before this body runs, so the manager already exists when the first frame
    // passes.
    Sound() { Step(); }

    float Decibels(std::string_view parameter) {
        return *Resources::Load<AudioMixer>("Audio/Mixer")->GetFloat(parameter);
    }
    // Items at rest are not listed, although they remain children of the manager.
    std::vector<Ref<AudioSource>> Busy() const { return manager->Object().GetComponentsInChildren<AudioSource>(); }

    Ref<AudioManager> manager = Make(R"({"from": "Templates/AudioManager",
        "components": {"AudioManager": {"defaultBGMusicVolume": 0.1}}})")
                                    ->GetComponent<AudioManager>();
    // 100 samples at 100 a second make a clip of one second, which the times below build on.
    AudioClip second{std::vector<float>(100), 100};
};

TEST_F(Sound, SettingsReachTheMixerAtOnce) {
    // The default volume of 0.1 in decibels: 20 * log10(0.1) = -20.
    EXPECT_NEAR(Decibels("BgMusicVolume"), -20, 0.01);
    NQAudioSettings::SetVolumn(SFX, 0.5f);
    NQAudioSettings::Toggle(SFX);
    EXPECT_NEAR(Decibels("SfxVolume"), -120, 0.01);
    EXPECT_EQ(Prefs::GetInt("is_audio_on_SFX", 1), 0);
    NQAudioSettings::Toggle(SFX);
    // Switching off mutes without losing the volume, so switching on brings back 0.5, or 20 *
    // log10(0.5) = -6.02.
    EXPECT_NEAR(Decibels("SfxVolume"), -6.02, 0.01);
    EXPECT_EQ(Prefs::GetFloat("audio_volumn_SFX"), 0.5f);
}

TEST_F(Sound, EffectsOverlapAndGiveTheirItemsBackAlsoInAPause) {
    Time::SetScale(0);
    manager->Play3DSFX(second, {1, 2, 3}, 10, AudioRolloffMode::Linear);
    manager->PlaySFX({second, nullptr});
    Advance(1.05);
    // The one-second clips are over by now, but their items are given back only between 1.05 and
    // 1.15 seconds.
    ASSERT_EQ(Busy().size(), 2u);
    Advance(0.1);
    EXPECT_TRUE(Busy().empty());

    manager->PlaySFX(second);
    // Still two children after a third play, so an item was reused. It must play flat even if its
    // last sound was a 3D one.
    EXPECT_EQ(manager->Object().Children().size(), 2u);
    const Ref<AudioSource> reused = Busy().at(0);
    EXPECT_TRUE(reused->IsPlaying() && reused->spatialBlend == 0);
    EXPECT_EQ(reused->output->Name(), "Sfx");
}

TEST_F(Sound, AThrottledEffectKeepsItsGap) {
    for (int i = 0; i < 8; ++i) {
        manager->PlayDelaySFX(second, 0.45f);
        Advance(0.1);
    }
    // Calls come at 0, 0.1 and so on up to 0.7 seconds. With a gap of 0.45 only those at 0 and 0.5
    // play, and both still sound at 0.8.
    EXPECT_EQ(Busy().size(), 2u);
}

TEST_F(Sound, TheSameMusicStartsOverOnlyWhenToldTo) {
    manager->ChangeBGMusic(second, false);
    Advance(2.5);
    manager->ChangeBGMusic(second, false);
    const Ref<AudioSource> music = Busy().at(0);
    // The second request left the loop alone: 2.5 seconds into a one-second clip is position 0.5.
    EXPECT_NEAR(music->PlayPosition(), 0.5, 0.05);
    manager->ChangeBGMusic(second, true);
    EXPECT_EQ(music->PlayPosition(), 0);

    music->GetComponent<AudioItem>()->PauseSmoothy(10);
    Advance(0.1);
    EXPECT_TRUE(music->IsPlaying() && music->volume < 0.5f);
    Advance(1);
    EXPECT_FALSE(music->IsPlaying());
    manager->UnPauseBGMusic();
    // The source returns to full volume although the music setting is 0.1, because that setting
    // lives in the mixer.
    EXPECT_TRUE(music->IsPlaying() && music->volume == 1 && Busy().size() == 1);
}

}  // namespace
