/*
 * Drives audio sources against a SoundPlayer and reads the result from its table of voices. Play
 * and PlayOneShot show up in that table at once, while the tests call Update before they look for
 * a changed listener volume, a pause, a stop or a destroyed source. Each test gets a fresh player
 * and one looping source, and the listener's shared state is reset on both sides.
 */
#include "platform/frontend/SoundPlayer.h"

#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

namespace engine {
namespace {

// The generated clips of the build tree, played on SDL's silent audio driver.
class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        AudioListener::Reset();
        // SDL reads this variable when its audio is initialised, so it has to be set before the
        // player is built.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        player = std::make_unique<SoundPlayer>(std::filesystem::path(FPS_BINARY_DIR) / "content" / "Clips");
        if (!player->isOpen()) {
            GTEST_SKIP() << "no audio driver, not even the silent one";
        }
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = MakeRef<AudioClip>("MenuMusic", 8.0f);
        source->loop = true;
    }
    void TearDown() override {
        // The player goes first, while the engine and the sources it plays for still exist.
        player.reset();
        AudioListener::Reset();
        Runtime::Reset();
    }
    std::unique_ptr<SoundPlayer> player;
    Ref<AudioSource> source;
};

TEST_F(SoundPlayerTest, APlayingSourceIsHeardAtItsVolumeUntilItStops) {
    source->SetVolume(0.5f);
    source->Play();
    ASSERT_EQ(player->voices().size(), 1u);
    EXPECT_EQ(player->voices().begin()->second.clip, "MenuMusic");
    // Full volume is 128 steps, so 0.5 gives 64; the listener's 0.5 then halves that to 32.
    EXPECT_EQ(player->voices().begin()->second.volume, 64);
    AudioListener::SetVolume(0.5f);
    player->Update();
    EXPECT_EQ(player->voices().begin()->second.volume, 32) << "the listener's volume too";
    source->Play();
    EXPECT_EQ(player->voices().size(), 1u) << "playing again restarts, it does not double";
    source->Stop();
    player->Update();
    EXPECT_TRUE(player->voices().empty());
}

TEST_F(SoundPlayerTest, OneShotsPlayBesideTheClipAndTheListenersPauseHoldsThem) {
    source->Play();
    source->PlayOneShot(MakeRef<AudioClip>("Click", 0.08f), 0.5f);
    ASSERT_EQ(player->voices().size(), 2u);
    AudioListener::SetPause(true);
    player->Update();
    for (const auto& [channel, voice] : player->voices()) {
        EXPECT_TRUE(voice.paused) << voice.clip;
    }
    // The listener is still paused here, so being held does not keep the voices of a destroyed
    // source alive.
    Object::DestroyImmediate(source->gameObject());
    player->Update();
    EXPECT_TRUE(player->voices().empty()) << "a destroyed source is silenced";
}

TEST_F(SoundPlayerTest, LoudVoicesAtOnceAreTurnedDownAlikeToMixUnderFullScale) {
    source->PlayOneShot(MakeRef<AudioClip>("Click", 0.08f), 0.5f);
    ASSERT_EQ(player->voices().begin()->second.volume, 64) << "one voice alone keeps its level";
    for (int i = 0; i < 6; ++i) {
        source->PlayOneShot(MakeRef<AudioClip>("Explosion", 2.0f), 1.0f);
    }
    ASSERT_EQ(player->voices().size(), 7u);
    float peakSum = 0.0f;
    for (const auto& [channel, voice] : player->voices()) {
        EXPECT_GT(voice.peak, 0.2f) << voice.clip << " peak read from its sound file";
        // A voice's share of full scale is its volume out of 128 times the highest level in its
        // clip; the sum is the worst case, with all peaks falling together.
        peakSum += static_cast<float>(voice.volume) / 128.0f * voice.peak;
    }
    // One volume step of slack for each of the 7 voices allows up to about 1.055, and the lower
    // bound of 0.9 shows that the mix is not turned down further than needed.
    EXPECT_LE(peakSum, 1.0f + 7.0f / 128.0f) << "full scale, give or take the volume steps";
    EXPECT_GT(peakSum, 0.9f);
    // The click was started first and holds the first entry; the one after it is an explosion.
    const int click = player->voices().begin()->second.volume;
    const int explosion = std::next(player->voices().begin())->second.volume;
    // The click was asked for at half the explosions' volume, so one common factor keeps the ratio
    // 1 to 2. The step of 1 allows for whole-number volumes.
    EXPECT_NEAR(2 * click, explosion, 1) << "turned down alike";
}

TEST_F(SoundPlayerTest, AClipWithoutASoundFileStaysSilent) {
    source->clip = MakeRef<AudioClip>("NoSuchClip", 1.0f);
    source->Play();
    EXPECT_TRUE(player->voices().empty());
}

} // namespace
} // namespace engine
