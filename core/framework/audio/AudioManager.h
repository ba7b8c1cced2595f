#pragma once

#include "core/framework/singletons/PersistentSingleton.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Plays every sound of the game on a fixed bank of 30 sources on its own persistent object and
// holds the two volume settings, applied through two mixers loaded from resources. Callers hand
// it a clip and a channel mask (bit i selects source i). Until `InitAudioSound` runs there are
// no sources, and until a volume above 0 is set every play is dropped (returns -1).
class AudioManager : public PersistentSingleton<AudioManager> {
public:
    static constexpr std::string_view typeName = "AudioManager";

    static constexpr int32_t AUDIO_SOURCE_MAX_COUNT = 30;
    static constexpr int32_t AUDIO_BGM_MUSK = 1;  // channel 0, the forced channel
    static constexpr int32_t AUDIO_FX_MUSK = 254; // channels 1 to 7, the effects
    static constexpr const char* EFFECT_MIXER = "AudioEffectVolume";
    static constexpr const char* BG_MIXER = "BackgroundVolume";
    static constexpr float MIXER_MIN = -60.0f; // dB
    static constexpr float MIXER_MAX = 0.0f;   // dB
    static constexpr const char* EffectMixerPath = "Sound/AudioEffectControll";
    static constexpr const char* BackgroundMixerPath = "Sound/BackgroundControll";

    AudioManager() = default;
    AudioManager(const AudioManager&) = delete;

    // set-up and volumes (progress 0 to 1)
    void InitAudioSound();
    void SetSoundVolume(float progress);
    void SetMusicVolume(float progress);
    bool IsSoundOn() const { return soundOn; }
    bool IsMusicOn() const { return musicOn; }

    // playing; each returns the channel used or -1
    int32_t PlayClip(const engine::Ref<engine::AudioClip>& clip, int32_t mask, bool loop, float volumn);
    int32_t PlayClipForce(const engine::Ref<engine::AudioClip>& clip, int32_t mask, bool loop, float volumn);
    void PlayMusic(const engine::Ref<engine::AudioClip>& clip, bool loop, float volumn);
    void PlayMusicByName(const std::string& soundName, bool loop, float volumn);
    void PlaySound(const engine::Ref<engine::AudioClip>& clip, bool loop);
    void PlaySoundByName(const std::string& soundName, bool loop);

    // source volume (0 while sound is off)
    void SetVolume(int32_t channel, float newVol);
    void SetVolume(const engine::Ref<engine::AudioClip>& clip, float newVol);

    // queries and stopping
    bool IsPlaying(const std::string& soundName, int32_t mask) const;
    bool IsSoundPlaying(const std::string& soundName) const { return IsPlaying(soundName, AUDIO_FX_MUSK); }
    void StopClip(const engine::Ref<engine::AudioClip>& clip);
    void Stop(const std::string& clipName);
    void StopChannel(int32_t i);
    void StopAllExcept(int32_t mask);
    void StopAllSound() { StopAllExcept(AUDIO_BGM_MUSK); }
    void StopMusic() { StopAllExcept(AUDIO_FX_MUSK); }

    // The source of a channel (null before InitAudioSound or out of range).
    engine::Ref<engine::AudioSource> Source(int32_t channel) const;
    const engine::Ref<engine::AudioMixer>& EffectMixer() const { return audioEffMixer; }
    const engine::Ref<engine::AudioMixer>& BackgroundMixer() const { return audioBgMixer; }

private:
    static bool InMask(int32_t mask, int32_t channel) { return channel < 31 && ((mask >> channel) & 1) != 0; }
    static engine::Ref<engine::AudioMixerGroup> MasterOf(const engine::Ref<engine::AudioMixer>& mixer);
    static float ToDecibels(float progress);
    void Start(int32_t channel, const engine::Ref<engine::AudioClip>& clip, bool loop, float volumn);

    std::array<engine::Ref<engine::AudioSource>, AUDIO_SOURCE_MAX_COUNT> mSources;
    engine::Ref<engine::AudioMixer> audioEffMixer;
    engine::Ref<engine::AudioMixer> audioBgMixer;
    engine::Ref<engine::AudioMixerGroup> soundMiserGroup;
    engine::Ref<engine::AudioMixerGroup> bgMiserGroup;
    bool soundOn = false;
    bool musicOn = false;
};

} // namespace game
