/*
 * Runs the audio manager on mixers built in memory and checks how volumes become decibels, how a
 * bit mask picks a channel, and what each way of stopping leaves playing. The fixture resets the
 * runtime, registers one factory per mixer path and only then initialises the manager, so its
 * tests start with mixers loaded and no volume set. Play calls answer with a channel index or -1,
 * and the tests inspect the source at that index. The last test stays outside the fixture because
 * it needs an empty registry.
 */
#include "core/framework/audio/AudioManager.h"

#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// The manager with its two mixers (each a "Master" group driven by its volume parameter) and
// clips of 10 s, so nothing ends during a test.
class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        engine::Runtime::Reset();
        for (auto [path, parameter] :
             {std::pair{AudioManager::EffectMixerPath, AudioManager::EFFECT_MIXER},
              std::pair{AudioManager::BackgroundMixerPath, AudioManager::BG_MIXER}}) {
            // The init capture gives the factory its own string, so it does not depend on the
            // loop's bindings when it runs later.
            engine::Resources::Register(path, [parameter = std::string(parameter)] {
                auto mixer = engine::MakeRef<engine::AudioMixer>("Mixer");
                mixer->ExposeParameter(parameter, 0.0f, mixer->AddGroup("Master"));
                return engine::Ref<engine::Object>(mixer);
            });
        }
        // Comes after the registrations: an InitAudioSound that finds no mixers leaves sound off,
        // as the last test shows.
        audio = AudioManager::Instance();
        audio->InitAudioSound();
    }
    // Clears the registry too, or these factories would still be there for the next test.
    ~AudioManagerTest() override {
        engine::Runtime::Reset();
        engine::Resources::ClearRegistry();
    }
    static engine::Ref<engine::AudioClip> Clip(std::string name) {
        return engine::MakeRef<engine::AudioClip>(std::move(name), 10.0f);
    }
    static float Db(const engine::Ref<engine::AudioMixer>& mixer, const char* parameter) {
        // Starts outside the expected range of -60 to 0, so a lookup that fails without writing
        // cannot pass for a real level.
        float value = 1.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, value));
        return value;
    }
    void SetBothVolumes(float volume) {
        audio->SetMusicVolume(volume);
        audio->SetSoundVolume(volume);
    }
    std::vector<int32_t> PlayingChannels() const {
        std::vector<int32_t> channels;
        for (int32_t i = 0; i < AudioManager::AUDIO_SOURCE_MAX_COUNT; ++i) {
            if (audio->Source(i)->isPlaying()) {
                channels.push_back(i);
            }
        }
        return channels;
    }

    // Members are built before the constructor body and destroyed after the destructor body, so
    // the driver exists during both Runtime::Reset calls, and `audio` still holds its reference
    // during the second.
    engine::HeadlessDriver driver;
    engine::Ref<AudioManager> audio;
};

// Both play calls refuse with -1 at volume zero, the forced one included, and zero itself is
// written to the mixer as -60 dB.
TEST_F(AudioManagerTest, EverySoundIsDroppedUntilAVolumeAboveZeroIsSet) {
    EXPECT_EQ(audio->PlayClip(Clip("shot"), AudioManager::AUDIO_FX_MUSK, false, 1.0f), -1)
        << "no volume set yet";
    SetBothVolumes(0.0f);
    EXPECT_EQ(Db(audio->EffectMixer(), AudioManager::EFFECT_MIXER), -60.0f);
    EXPECT_EQ(audio->PlayClip(Clip("shot"), AudioManager::AUDIO_FX_MUSK, false, 1.0f), -1);
    EXPECT_EQ(audio->PlayClipForce(Clip("shot"), AudioManager::AUDIO_BGM_MUSK, false, 1.0f), -1);
    EXPECT_TRUE(PlayingChannels().empty());
}

// The level is 60 * volume - 60, so 0.3 gives 18 - 60 = -42.
TEST_F(AudioManagerTest, VolumesMapLinearlyOntoMinusSixtyToZeroDecibelsOnBothMixers) {
    for (auto [volume, db] : {std::pair{0.5f, -30.0f}, std::pair{0.3f, -42.0f}, std::pair{1.0f, 0.0f}}) {
        SetBothVolumes(volume);
        EXPECT_FLOAT_EQ(Db(audio->EffectMixer(), AudioManager::EFFECT_MIXER), db) << volume;
        EXPECT_FLOAT_EQ(Db(audio->BackgroundMixer(), AudioManager::BG_MIXER), db) << volume;
    }
    EXPECT_TRUE(audio->IsSoundOn());
    EXPECT_TRUE(audio->IsMusicOn());
}

// Channels are handed out from the lowest free one up. The seventh clip, "fx6", lands on channel
// 7, and finding it there after the eighth call shows that a full mask gives -1 and does not evict
// a playing clip.
TEST_F(AudioManagerTest, SevenEffectsShareChannelsOneToSevenAndTheEighthIsDropped) {
    SetBothVolumes(1.0f);
    std::vector<int32_t> channels;
    for (int i = 0; i < 8; ++i) {
        channels.push_back(
            audio->PlayClip(Clip("fx" + std::to_string(i)), AudioManager::AUDIO_FX_MUSK, false, 1.0f));
    }
    EXPECT_EQ(channels, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, -1}));
    EXPECT_EQ(audio->Source(7)->clip->name(), "fx6") << "nothing interrupted";
}

// The 10 s clip is still playing after one second, so the second call meets a busy channel. It
// must swap the clip, rewind from 1 s to 0 and take the new volume.
TEST_F(AudioManagerTest, AForcedShotRestartsChannelZero) {
    SetBothVolumes(1.0f);
    auto first = Clip("first");
    auto second = Clip("second");
    EXPECT_EQ(audio->PlayClipForce(first, AudioManager::AUDIO_BGM_MUSK, false, 1.0f), 0);
    driver.RunSeconds(1.0);
    EXPECT_EQ(audio->PlayClipForce(second, AudioManager::AUDIO_BGM_MUSK, false, 0.5f), 0);
    EXPECT_EQ(audio->Source(0)->clip, second);
    EXPECT_FLOAT_EQ(audio->Source(0)->time(), 0.0f) << "started again";
    EXPECT_FLOAT_EQ(audio->Source(0)->volume(), 0.5f);
    EXPECT_EQ(audio->PlayClipForce(first, AudioManager::AUDIO_FX_MUSK, false, 1.0f), 1)
        << "lowest channel of the mask";
}

// The two clips are separate objects with one name. A stopped source keeps its clip, so the lookup
// by name still meets channel 1 first and reports its state.
TEST_F(AudioManagerTest, TheLowerChannelHoldingANameAnswersWhetherItPlays) {
    SetBothVolumes(1.0f);
    audio->PlayClip(Clip("step"), AudioManager::AUDIO_FX_MUSK, false, 1.0f);
    audio->PlayClip(Clip("step"), AudioManager::AUDIO_FX_MUSK, false, 1.0f);
    audio->StopChannel(1);
    EXPECT_FALSE(audio->IsSoundPlaying("step")) << "channel 1 decides although channel 2 plays";
    EXPECT_TRUE(audio->Source(2)->isPlaying());
    EXPECT_FALSE(audio->IsSoundPlaying("other"));
}

TEST_F(AudioManagerTest, StoppingByMaskLeavesTheMaskedChannelsPlaying) {
    SetBothVolumes(1.0f);
    auto playAll = [this] {
        for (int32_t i = 0; i < AudioManager::AUDIO_SOURCE_MAX_COUNT; ++i) {
            // `1 << i` is a mask with only channel i in it (i = 3 gives 8), so the loop fills the
            // channels one by one, and looping keeps them busy.
            audio->PlayClipForce(Clip("c" + std::to_string(i)), 1 << i, true, 1.0f);
        }
    };
    playAll();
    audio->StopMusic();
    EXPECT_EQ(PlayingChannels(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
    // Channel 0 was just stopped and has to play again before StopAllSound can be shown to spare
    // it.
    playAll();
    audio->StopAllSound();
    EXPECT_EQ(PlayingChannels(), std::vector<int32_t>{0});
    audio->StopChannel(30); // out of range: nothing
    audio->StopChannel(-1);
    EXPECT_EQ(PlayingChannels(), std::vector<int32_t>{0});
}

TEST_F(AudioManagerTest, SourcesAreMutedWhileSoundIsOffAndClipsStopByNameOrClip) {
    SetBothVolumes(1.0f);
    auto loopClip = Clip("engine");
    const int32_t channel = audio->PlayClip(loopClip, AudioManager::AUDIO_FX_MUSK, true, 0.8f);
    audio->SetSoundVolume(0.0f);
    // Asks for 0.8 while sound is off, yet the source must read 0.
    audio->SetVolume(loopClip, 0.8f);
    EXPECT_EQ(audio->Source(channel)->volume(), 0.0f);
    audio->SetSoundVolume(1.0f);
    audio->Stop("engine");
    EXPECT_FALSE(audio->Source(channel)->isPlaying());
    EXPECT_EQ(audio->Source(channel)->clip, loopClip) << "a source keeps its last clip";
}

TEST(AudioManagerWithoutMixersTest, VolumesDoNothingBeforeTheMixersAreLoaded) {
    engine::Runtime::Reset();
    engine::Resources::ClearRegistry();
    engine::Ref<AudioManager> audio = AudioManager::Instance();
    audio->SetSoundVolume(1.0f);
    EXPECT_FALSE(audio->IsSoundOn());
    audio->InitAudioSound(); // the mixers are missing: logged, sound stays off
    audio->SetSoundVolume(1.0f);
    EXPECT_FALSE(audio->IsSoundOn());
    // 254 has bits 1 to 7 set, so the mask offers channels and the -1 comes from sound being off.
    EXPECT_EQ(audio->PlayClip(engine::MakeRef<engine::AudioClip>("x", 1.0f), 254, false, 1.0f), -1);
    engine::Runtime::Reset();
}

} // namespace
} // namespace game
