#pragma once

#include <string>
#include <tuple>

#include "actors/traps/TrapEnums.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"

namespace game {

// Base of everything a trap mechanism commands (damage, particles, sound, rays, switches).
// A command runs at once, or after `delay` seconds; a handler holds at most one delayed
// command, and a command that arrives while one waits is dropped. The delay is a routine of
// this handler and dies with it.
class EffectHandler : public engine::Behaviour {
public:
    float delay = 0.0f; // seconds

    void Execute(EffectHandlerCommand command);
    bool isWaiting() const { return waiting.isRunning(); }

    // Authoring check: whether this handler reacts to `command` (else `error` says why).
    virtual bool IsCommandValid(EffectHandlerCommand command, std::string& error) const;
    virtual void PlayOnce() {}
    virtual void Play() {}
    virtual void Pause() {}
    virtual void Stop() {}

    static constexpr auto Fields() { return std::tuple{engine::Field<&EffectHandler::delay>("delay")}; }

private:
    void RunCommand(EffectHandlerCommand command);
    engine::Routine RunAfterDelay(EffectHandlerCommand command, float seconds);

    engine::Coroutine waiting; // the delayed command, while it waits
};

} // namespace game
