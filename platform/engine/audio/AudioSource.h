#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/core/Behaviour.h"

#include <functional>
#include <vector>

namespace engine {

// A player of clips on a game object. Headless it makes no sound: it keeps the play position.
// Playback runs on real time (Time::realtimeSinceStartup, as sound does: timeScale 0 does not
// stop it) times |pitch|, and holds while paused or while AudioListener::pause is set (unless
// ignoreListenerPause). A clip that does not loop ends once its length has been played:
// isPlaying turns false in the first frame at or after that moment. PlayOneShot plays a clip on
// top without changing `clip`; isPlaying counts those too. Disabling the source stops it.
class AudioSource : public Behaviour {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // settings
    Ref<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    Ref<AudioMixerGroup> outputAudioMixerGroup;
    // 0 to 1 (clamped).
    float volume() const { return gain; }
    void SetVolume(float value);
    float pitch() const { return rate; }
    void SetPitch(float value);

    // playback
    void Play();
    void PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    // Seconds into the clip (0 when stopped or ended).
    float time() const;
    void SetTime(float seconds);
    // What would be heard, 0 to 1: volume x listener volume x the output group's gain (0 muted).
    float effectiveVolume() const;
    // Held by its own Pause or by the listener's.
    bool isPaused() const;

    // Told of every clip that starts (Play: the main clip, oneShot false; PlayOneShot: oneShot
    // true with its volume scale), so that a front end can make it heard; the rest of a source's
    // state it reads each frame. One observer (null: none).
    using PlaybackObserver =
        std::function<void(AudioSource& source, const Ref<AudioClip>& clip, bool oneShot, float volumeScale)>;
    static void SetPlaybackObserver(PlaybackObserver observer);

    void OnEnable() override;
    void OnDisable() override;

    // Folds the play position of every source before the listener pauses or resumes.
    static void FoldAll();

private:
    struct Voice {
        Ref<AudioClip> clip;
        bool loop = false;   // one-shots; the main clip follows `loop`
        double played = 0.0; // clip seconds played before `since`
    };
    bool Running() const;
    double Now() const;
    double Elapsed(const Voice& voice) const;
    bool VoiceAlive(const Voice& voice) const;
    void Fold();

    float gain = 1.0f;
    float rate = 1.0f;
    bool playing = false;
    bool paused = false;
    Voice main;
    std::vector<Voice> oneShots;
    double since = 0.0; // real time from which the running part counts
};

} // namespace engine
