/*
 * Checks sound through what a loopback device would play and through the positions sources report.
 * The first test provides no device and advances game time alone. The mix tests provide a loopback
 * device before any tone starts, then change faders, suspension or position and compare the
 * loudness measured before and after. A last test loads malformed sound data and expects one error
 * and no clip.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class AudioTest : public EngineTest {
protected:
    /// Half a second of a sine.
    Ref<AudioSource> PlayTone() {
        const Ref<AudioSource> source = Add<AudioSource>();
        source->clip = Resources::Load<AudioClip>("Audio/Samples/tone");
        source->Play();
        return source;
    }

    /// Of the left and right channel, once a change has settled.
    Vec2 Loudness() {
        // The step passes the change on, and the first 0.05 s is heard and thrown away so that a
        // fade between old and new levels does not count. The next 0.5 s spans one whole turn of
        // the looped tone, so the root mean square does not depend on where in the clip listening
        // began.
        Step();
        Use<AudioDevice>().Listen(0.05f);
        Vec2 energy{0};
        const std::vector<Vec2> mix = Use<AudioDevice>().Listen(0.5f);
        for (const Vec2& sample : mix) energy += sample * sample;
        return glm::sqrt(energy / static_cast<float>(mix.size()));
    }
};

TEST_F(AudioTest, SourcesKeepTimeWithNoDevice) {
    const Ref<AudioSource> once = PlayTone(), looped = PlayTone(), paused = PlayTone();
    looped->loop = true;
    Advance(0.3);
    paused->Pause();
    EXPECT_TRUE(once->IsPlaying());
    Advance(0.4);
    EXPECT_FALSE(once->IsPlaying());
    // After 0.3 + 0.4 = 0.7 s a loop of 0.5 s has wrapped once and stands at 0.2, while the paused
    // source still stands at 0.3.
    EXPECT_NEAR(looped->PlayPosition(), 0.2f, 0.03f);
    EXPECT_NEAR(paused->PlayPosition(), 0.3f, 0.03f);
}

TEST_F(AudioTest, TheMixFollowsFadersAndSuspension) {
    Provide<AudioDevice>(AudioDevice::Output::Loopback);
    const Ref<AudioMixer> mixer = Resources::Load<AudioMixer>("Audio/Mixer");
    const Ref<AudioSource> source = PlayTone();
    source->loop = true;
    source->output = mixer->FindGroup("Sfx");
    const float full = Loudness().x;
    EXPECT_GT(full, 0.15f);

    // Silencing the music must leave the measured source alone, since that plays through the "Sfx"
    // group.
    mixer->SetFloat("BgMusicVolume", -120);
    mixer->SetFloat("SfxVolume", -6.02f);
    mixer->SetFloat("MasterVolume", -6.02f);
    // A fader at -6.02 dB halves the amplitude. The group and the master each do so, which leaves
    // 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(Loudness().x / full, 0.25f, 0.01f);

    Application::Suspend();
    EXPECT_LT(Loudness().x, 0.001f);
    Application::Resume();
    // The faders are still down, so more than 0.15 * 0.25 = 0.0375 is due and 0.03 leaves a
    // margin.
    EXPECT_GT(Loudness().x, 0.03f);
    source->Object().Destroy();
    Step();
    EXPECT_LT(Loudness().x, 0.001f);
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    Provide<AudioDevice>(AudioDevice::Output::Loopback);
    // Turned by 90 degrees, the listener has the negative z axis on its right, so the y channel
    // must be the louder.
    Add<AudioListener>()->Object().SetEulerAngles({0, 90, 0});
    const Ref<AudioSource> source = PlayTone();
    source->loop = true;
    source->spatialBlend = 1;
    source->rolloffMode = AudioRolloffMode::Linear;
    source->minDistance = 0;
    source->maxDistance = 10;

    source->Object().SetPosition({0, 0, -2});
    const Vec2 near = Loudness();
    EXPECT_GT(near.y, 2 * near.x);
    source->Object().SetPosition({0, 0, -6});
    // Linear rolloff from 0 to 10 gives 0.8 at distance 2 and 0.4 at distance 6, hence the ratio
    // of 0.5.
    EXPECT_NEAR(Loudness().y / near.y, 0.5f, 0.02f);
}

TEST_F(AudioTest, ABrokenFileIsAnErrorAndNoClip) {
    Resources::AddFile("Audio/broken.ogg", "OggS and then nothing");
    EXPECT_FALSE(Resources::Load<AudioClip>("Audio/broken"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
