/*
 * Keeps one pause flag and one volume for the whole process, which audio sources read when they
 * work out position and loudness.
 */
#include "platform/engine/audio/AudioListener.h"

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/math/Mathf.h"

#include <cmath>

namespace engine {

namespace {

struct ListenerState {
    bool paused = false;
    float volume = 1.0f;
};

ListenerState& L() {
    static ListenerState state;
    return state;
}

} // namespace

bool AudioListener::pause() {
    return L().paused;
}

void AudioListener::SetPause(bool value) {
    if (L().paused == value) {
        return;
    }
    // Sources count running time by the flag's current value, so positions are folded before it
    // flips; otherwise time already played would be lost on a pause.
    AudioSource::FoldAll();
    L().paused = value;
}

float AudioListener::volume() {
    return L().volume;
}

void AudioListener::SetVolume(float value) {
    if (!std::isnan(value)) {
        L().volume = Mathf::Clamp01(value);
    }
}

void AudioListener::Reset() {
    SetPause(false);
    L().volume = 1.0f;
}

} // namespace engine
