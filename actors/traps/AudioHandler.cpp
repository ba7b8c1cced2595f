/*
 * Forwards trap commands to the object's audio source, which Source() finds and caches.
 */
#include "actors/traps/AudioHandler.h"

#include "platform/engine/audio/AudioSource.h"

namespace game {

engine::AudioSource* AudioHandler::Source() {
    // A failed lookup is not remembered, so a source added later is still found by the next
    // command.
    if (!source) {
        source = GetComponent<engine::AudioSource>();
    }
    return source.get();
}

void AudioHandler::PlayOnce() {
    if (engine::AudioSource* player = Source()) {
        player->PlayOneShot(clip);
    }
}

void AudioHandler::Play() {
    if (engine::AudioSource* player = Source()) {
        // Play uses the source's own clip, so it is assigned first.
        player->clip = clip;
        player->Play();
    }
}

void AudioHandler::Pause() {
    if (engine::AudioSource* player = Source()) {
        player->Pause();
    }
}

void AudioHandler::Stop() {
    if (engine::AudioSource* player = Source()) {
        player->Stop();
    }
}

} // namespace game
