/*
 * Starts the particle system and times its run with pauseTime, which is refilled from duration at
 * each start.
 */
#include "actors/traps/TrapParticle.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/render/ParticleSystem.h"

namespace game {

void TrapParticle::OnEnable() {
    if (particle) {
        duration = particle->main.duration;
    }
}

bool TrapParticle::Process() {
    if (!particle) {
        return false;
    }
    if (particle->isPaused() || particle->isStopped()) {
        // The frame that starts the system only fills the timer; counting begins on the next one.
        // A system that stops by itself before the timer runs out is played again with a full
        // timer.
        particle->Play();
        pauseTime = duration;
        return false;
    }
    if (Cooldown > 0.0f) {
        pauseTime -= engine::Time::deltaTime();
        if (pauseTime <= 0.0f) {
            particle->Stop();
            return true;
        }
    }
    return false;
}

void TrapParticle::RemapReferences(const engine::CloneMap& map) {
    TrapMechanism::RemapReferences(map);
    engine::RemapLinks(*this, map);
}

} // namespace game
