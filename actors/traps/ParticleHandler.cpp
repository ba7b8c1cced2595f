/*
 * Drives a linked particle system from trap commands. In Normal mode they act on the system
 * itself, and PlayOnce also schedules a Stop after one cycle, kept in `stop`. In Instantiate mode
 * PlayOnce spawns a copy that is destroyed after a cycle, and the other commands do nothing.
 */
#include "actors/traps/ParticleHandler.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/routine/Waits.h"

namespace game {

bool ParticleHandler::IsCommandValid(EffectHandlerCommand command, std::string& error) const {
    if (mode == ParticleHandlerMode::Instantiate && command != EffectHandlerCommand::PlayOnce) {
        error =
            "ERROR: Particle Handler only can react to PlayOnce command when it's set to Instantiate mode!";
        return false;
    }
    error.clear();
    return true;
}

void ParticleHandler::PlayOnce() {
    if (!particle) {
        return;
    }
    const float cycle = particle->main.duration;
    if (mode == ParticleHandlerMode::Instantiate) {
        engine::Ref<engine::GameObject> copy = engine::Object::Instantiate(
            particle->gameObject(), transform()->position(), transform()->rotation());
        if (auto system = copy->GetComponent<engine::ParticleSystem>()) {
            system->Play();
        }
        engine::Object::Destroy(copy, cycle);
        return;
    }
    particle->Play();
    // Restarts the timer: with a 2 s cycle, a second PlayOnce at 1.5 s stops at 3.5 s, where the
    // first timer would have cut it off at 2 s.
    StopCoroutine(stop);
    stop = StartCoroutine(StopAfter(cycle));
}

void ParticleHandler::Play() {
    if (particle && mode == ParticleHandlerMode::Normal) {
        particle->Play();
    }
}

void ParticleHandler::Pause() {
    if (particle && mode == ParticleHandlerMode::Normal) {
        particle->Pause();
    }
}

void ParticleHandler::Stop() {
    if (particle && mode == ParticleHandlerMode::Normal) {
        particle->Stop();
    }
}

engine::Routine ParticleHandler::StopAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Stop();
    stop = engine::Coroutine();
}

void ParticleHandler::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
