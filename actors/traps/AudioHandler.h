#pragma once

#include <tuple>

#include "actors/traps/EffectHandler.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace game {

// Plays `clip` on the audio source of its object: once on top (PlayOnce) or as the source's clip.
class AudioHandler : public EffectHandler {
public:
    engine::Ref<engine::AudioClip> clip;

    void PlayOnce() override;
    void Play() override;
    void Pause() override;
    void Stop() override;

    static constexpr auto Fields() {
        return std::tuple_cat(EffectHandler::Fields(),
                              std::tuple{engine::Field<&AudioHandler::clip>("clip")});
    }

private:
    // The source on this object, looked up on first use (none: the commands do nothing).
    engine::AudioSource* Source();
    engine::Ref<engine::AudioSource> source;
};

} // namespace game
