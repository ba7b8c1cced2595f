/*
 * Tracks how far each clip has played without a per-frame update. A voice stores the seconds
 * played up to `since`, and the time from then to now, times the absolute rate, is added when
 * someone asks. Pitch and pause changes first call Fold, which banks the elapsed part and moves
 * `since` to now. The sources share a list so that the listener can fold them all, and one
 * observer hears of each start.
 */
#include "platform/engine/audio/AudioSource.h"

#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/system/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Never deleted, so a source destroyed during program exit can still take itself out of the list.
std::vector<AudioSource*>& AllSources() {
    static std::vector<AudioSource*>* all = new std::vector<AudioSource*>();
    return *all;
}

AudioSource::PlaybackObserver& Observer() {
    static AudioSource::PlaybackObserver* observer = new AudioSource::PlaybackObserver();
    return *observer;
}

} // namespace

void AudioSource::SetPlaybackObserver(PlaybackObserver observer) {
    Observer() = std::move(observer);
}

bool AudioSource::isPaused() const {
    return !Running();
}

AudioSource::AudioSource() {
    AllSources().push_back(this);
}

// Settings are copied, playback is not: the copy starts stopped and without one-shots, with its
// own entry in the list.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), clip(other.clip), loop(other.loop), mute(other.mute), playOnAwake(other.playOnAwake),
      ignoreListenerPause(other.ignoreListenerPause), outputAudioMixerGroup(other.outputAudioMixerGroup),
      gain(other.gain), rate(other.rate) {
    AllSources().push_back(this);
}

AudioSource::~AudioSource() {
    std::erase(AllSources(), this);
}

void AudioSource::SetVolume(float value) {
    if (std::isnan(value)) {
        Log::Error("AudioSource '" + name() + "': volume is not a number; kept " + std::to_string(gain));
        return;
    }
    gain = Mathf::Clamp01(value);
}

void AudioSource::SetPitch(float value) {
    if (!std::isfinite(value)) {
        Log::Error("AudioSource '" + name() + "': pitch is not a finite number; kept " +
                   std::to_string(rate));
        return;
    }
    // Banks the time at the old rate: 2 s played at pitch 1 would otherwise count as 4 s once the
    // pitch is 2.
    Fold();
    rate = value;
}

double AudioSource::Now() const {
    return Time::realtimeSinceStartupAsDouble();
}

bool AudioSource::Running() const {
    return !paused && (ignoreListenerPause || !AudioListener::pause());
}

double AudioSource::Elapsed(const Voice& voice) const {
    double running = Running() ? (Now() - since) * std::fabs(rate) : 0.0;
    return voice.played + running;
}

bool AudioSource::VoiceAlive(const Voice& voice) const {
    if (!voice.clip) {
        return false;
    }
    // The main clip follows `loop` as it is now; a microsecond of slack: clip lengths meet frame
    // times summed in doubles.
    bool looping = &voice == &main ? loop : voice.loop;
    // 0.4 stored as a float is slightly above 0.4, so without the slack a clip played for 0.4 s
    // would still count as alive.
    return looping || Elapsed(voice) + 1e-6 < voice.clip->length();
}

void AudioSource::Fold() {
    double now = Now();
    if (Running()) {
        double step = (now - since) * std::fabs(rate);
        main.played += step;
        for (Voice& voice : oneShots) {
            voice.played += step;
        }
    }
    since = now;
    // Comes after `since` is moved, because VoiceAlive adds the time from `since` and would count
    // the step twice.
    std::erase_if(oneShots, [&](const Voice& voice) { return !VoiceAlive(voice); });
}

void AudioSource::FoldAll() {
    for (AudioSource* source : AllSources()) {
        source->Fold();
    }
}

void AudioSource::Play() {
    if (!clip) {
        Log::Warning("AudioSource '" + name() + "': Play without a clip");
        return;
    }
    main = Voice{clip, false, 0.0};
    playing = true;
    paused = false;
    since = Now();
    if (Observer()) {
        Observer()(*this, clip, false, 1.0f);
    }
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("AudioSource '" + name() + "': PlayOneShot without a clip");
        return;
    }
    // Done before the new voice joins, or it would be credited with time that passed before it
    // started.
    Fold();
    oneShots.push_back(Voice{oneShot, false, 0.0});
    if (Observer()) {
        Observer()(*this, oneShot, true, volumeScale);
    }
}

void AudioSource::Stop() {
    playing = false;
    paused = false;
    main = Voice{};
    oneShots.clear();
}

void AudioSource::Pause() {
    if (paused) {
        return;
    }
    // Runs while the source may still count as running; once the flag is set, Fold would add
    // nothing.
    Fold();
    paused = true;
}

void AudioSource::UnPause() {
    if (!paused) {
        return;
    }
    paused = false;
    // Counting from now leaves out the time spent paused.
    since = Now();
}

bool AudioSource::isPlaying() const {
    if (paused) {
        return false;
    }
    bool mainAlive = playing && VoiceAlive(main);
    return mainAlive || std::any_of(oneShots.begin(), oneShots.end(),
                                    [&](const Voice& voice) { return VoiceAlive(voice); });
}

float AudioSource::time() const {
    if (!playing || !main.clip) {
        return 0.0f;
    }
    double length = main.clip->length();
    double elapsed = Elapsed(main);
    if (loop) {
        // 2.5 s into a looping 1 s clip reads 0.5.
        return static_cast<float>(std::fmod(elapsed, length));
    }
    return elapsed + 1e-6 < length ? static_cast<float>(elapsed) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!main.clip || !std::isfinite(seconds)) {
        return;
    }
    Fold();
    // Setting the full length ends a clip that does not loop.
    main.played = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(main.clip->length()));
}

float AudioSource::effectiveVolume() const {
    if (mute) {
        return 0.0f;
    }
    // The three gains multiply: 0.5 * 0.5 with a group at -20 dB gives 0.025.
    float group = outputAudioMixerGroup ? outputAudioMixerGroup->linearGain() : 1.0f;
    return gain * AudioListener::volume() * group;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace engine
