#pragma once

#include <string>
#include <tuple>

#include "actors/traps/EffectHandler.h"
#include "platform/engine/routine/Routine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Plays a particle system. Normal: play, pause and stop it, and PlayOnce plays it for one cycle.
// Instantiate: PlayOnce leaves a copy at the handler's pose that is destroyed after one cycle.
class ParticleHandler : public EffectHandler {
public:
    engine::Ref<engine::ParticleSystem> particle;
    ParticleHandlerMode mode = ParticleHandlerMode::Normal;

    bool IsCommandValid(EffectHandlerCommand command, std::string& error) const override;
    void PlayOnce() override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        return std::tuple_cat(EffectHandler::Fields(),
                              std::tuple{engine::Field<&ParticleHandler::particle>("particle"),
                                         engine::Field<&ParticleHandler::mode>("mode")});
    }

private:
    engine::Routine StopAfter(float seconds);
    engine::Coroutine stop;
};

} // namespace game
