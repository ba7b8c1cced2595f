/*
 * Plays clips on a fixed bank of audio sources, where a channel is an index into mSources and a
 * mask limits which channels a call may use. InitAudioSound has to come first: it loads the two
 * mixers and fills the bank, and until then the play calls find no source and return without a
 * sound. The play methods choose a channel and hand it to Start, which sets it up and restarts it.
 * The volume setters keep soundOn and musicOn, which later play calls consult.
 */
#include "core/framework/audio/AudioManager.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/scene/Resources.h"

namespace game {

// A null mixer gives a null group, so a mixer that failed to load passes through InitAudioSound
// without a separate check.
engine::Ref<engine::AudioMixerGroup> AudioManager::MasterOf(const engine::Ref<engine::AudioMixer>& mixer) {
    if (!mixer) {
        return nullptr;
    }
    for (const engine::Ref<engine::AudioMixerGroup>& group : mixer->groups()) {
        if (group->name() == "Master") {
            return group;
        }
    }
    return nullptr;
}

// Linear in decibels: 0 gives MIXER_MIN, 1 gives MIXER_MAX and 0.5 the midpoint between them.
float AudioManager::ToDecibels(float progress) {
    return engine::Mathf::Lerp(MIXER_MIN, MIXER_MAX, progress);
}

void AudioManager::InitAudioSound() {
    audioEffMixer = engine::Resources::Load<engine::AudioMixer>(EffectMixerPath);
    audioBgMixer = engine::Resources::Load<engine::AudioMixer>(BackgroundMixerPath);
    // The groups are looked up before the loop because each new source is routed to
    // soundMiserGroup as it is made.
    soundMiserGroup = MasterOf(audioEffMixer);
    bgMiserGroup = MasterOf(audioBgMixer);
    for (engine::Ref<engine::AudioSource>& source : mSources) {
        if (source) {
            continue; // the bank is made once
        }
        source = owner().AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->outputAudioMixerGroup = soundMiserGroup;
    }
}

void AudioManager::SetSoundVolume(float progress) {
    if (!audioEffMixer) {
        return;
    }
    // Zero turns soundOn off, which blocks new plays; channels already playing are not stopped
    // here, only turned down through the mixer.
    soundOn = progress > 0.0f;
    audioEffMixer->SetFloat(EFFECT_MIXER, ToDecibels(progress));
}

void AudioManager::SetMusicVolume(float progress) {
    if (!audioBgMixer) {
        return;
    }
    musicOn = progress > 0.0f;
    audioBgMixer->SetFloat(BG_MIXER, ToDecibels(progress));
}

void AudioManager::Start(int32_t channel, const engine::Ref<engine::AudioClip>& clip, bool loop,
                         float volumn) {
    // Dereferenced unchecked: the caller must pass a channel in range whose source exists, as
    // PlayClip and PlayClipForce do.
    engine::AudioSource& source = *mSources[static_cast<size_t>(channel)];
    source.clip = clip;
    source.loop = loop;
    source.Stop();
    source.Play();
    SetVolume(channel, volumn);
}

// Takes the first idle channel the mask admits and never interrupts one: if it admits 0 and 1 and
// 0 is playing, the clip starts on 1 and 1 is returned. With sound off or no idle channel the
// result is -1.
int32_t AudioManager::PlayClip(const engine::Ref<engine::AudioClip>& clip, int32_t mask, bool loop,
                               float volumn) {
    if (!soundOn) {
        return -1;
    }
    for (int32_t i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
        const engine::Ref<engine::AudioSource>& source = mSources[static_cast<size_t>(i)];
        if (InMask(mask, i) && source && !source->isPlaying()) {
            Start(i, clip, loop, volumn);
            return i;
        }
    }
    return -1;
}

// Takes the lowest channel the mask admits even when it is busy, so repeated calls with one mask
// cut off the clip before.
int32_t AudioManager::PlayClipForce(const engine::Ref<engine::AudioClip>& clip, int32_t mask, bool loop,
                                    float volumn) {
    if (!soundOn) {
        return -1;
    }
    for (int32_t i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
        if (InMask(mask, i)) {
            if (!mSources[static_cast<size_t>(i)]) {
                return -1;
            }
            Start(i, clip, loop, volumn);
            return i;
        }
    }
    return -1;
}

void AudioManager::PlayMusic(const engine::Ref<engine::AudioClip>& clip, bool loop, float volumn) {
    PlayClipForce(clip, AUDIO_BGM_MUSK, loop, volumn);
}

void AudioManager::PlayMusicByName(const std::string& soundName, bool loop, float volumn) {
    // Checked before the load, so a muted or unnamed request loads nothing.
    if (soundName.empty() || !musicOn) {
        return;
    }
    if (engine::Ref<engine::AudioClip> clip = engine::Resources::Load<engine::AudioClip>(soundName)) {
        PlayClipForce(clip, AUDIO_BGM_MUSK, loop, volumn);
    }
}

void AudioManager::PlaySound(const engine::Ref<engine::AudioClip>& clip, bool loop) {
    PlayClipForce(clip, AUDIO_FX_MUSK, loop, 1.0f);
}

void AudioManager::PlaySoundByName(const std::string& soundName, bool loop) {
    if (soundName.empty() || !soundOn) {
        return;
    }
    if (engine::Ref<engine::AudioClip> clip = engine::Resources::Load<engine::AudioClip>(soundName)) {
        PlayClipForce(clip, AUDIO_FX_MUSK, loop, 1.0f);
    }
}

void AudioManager::SetVolume(int32_t channel, float newVol) {
    if (engine::Ref<engine::AudioSource> source = Source(channel)) {
        // While sound is off the source gets 0 and newVol is not remembered.
        source->SetVolume(soundOn ? newVol : 0.0f);
    }
}

// Reaches every channel holding the clip, including those that have stopped, since a source keeps
// its clip after Stop.
void AudioManager::SetVolume(const engine::Ref<engine::AudioClip>& clip, float newVol) {
    for (int32_t i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
        const engine::Ref<engine::AudioSource>& source = mSources[static_cast<size_t>(i)];
        if (source && source->clip == clip) {
            SetVolume(i, newVol);
        }
    }
}

bool AudioManager::IsPlaying(const std::string& soundName, int32_t mask) const {
    for (int32_t i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
        const engine::Ref<engine::AudioSource>& source = mSources[static_cast<size_t>(i)];
        if (InMask(mask, i) && source && source->clip && source->clip->name() == soundName) {
            return source->isPlaying();
        }
    }
    return false;
}

void AudioManager::StopClip(const engine::Ref<engine::AudioClip>& clip) {
    for (const engine::Ref<engine::AudioSource>& source : mSources) {
        if (source && source->clip == clip && source->isPlaying()) {
            source->Stop();
        }
    }
}

// Compares with the clip's own name, not with the string it was loaded by.
void AudioManager::Stop(const std::string& clipName) {
    for (const engine::Ref<engine::AudioSource>& source : mSources) {
        if (source && source->clip && source->clip->name() == clipName && source->isPlaying()) {
            source->Stop();
        }
    }
}

void AudioManager::StopChannel(int32_t i) {
    if (engine::Ref<engine::AudioSource> source = Source(i)) {
        source->Stop();
    }
}

void AudioManager::StopAllExcept(int32_t mask) {
    for (int32_t i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
        const engine::Ref<engine::AudioSource>& source = mSources[static_cast<size_t>(i)];
        if (!InMask(mask, i) && source) {
            source->Stop();
        }
    }
}

// Null covers both an index out of range and a slot not yet filled, so callers need one test.
engine::Ref<engine::AudioSource> AudioManager::Source(int32_t channel) const {
    if (channel < 0 || channel >= AUDIO_SOURCE_MAX_COUNT) {
        return nullptr;
    }
    return mSources[static_cast<size_t>(channel)];
}

} // namespace game
