#pragma once

#include <tuple>

#include "actors/traps/TrapMechanism.h"
#include "platform/engine/core/FieldList.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// A mechanism that plays a particle system. A run plays it and, with a `Cooldown` above 0,
// ends by stopping it `duration` seconds later; with `Cooldown` 0 it never ends a run and plays
// the system again whenever it has stopped.
class TrapParticle : public TrapMechanism {
public:
    engine::Ref<engine::ParticleSystem> particle;
    float duration = 0.0f; // the system's cycle, read when enabled
    float pauseTime = 0.0f;

    void OnEnable() override;
    bool Process() override;
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        return std::tuple_cat(TrapMechanism::Fields(),
                              std::tuple{engine::Field<&TrapParticle::particle>("particle")});
    }
};

} // namespace game
