/*
 * Takes a command, runs it at once or holds it in a coroutine, and then dispatches it to the
 * virtual methods that derived handlers override. The `waiting` handle decides whether a delayed
 * command is accepted.
 */
#include "actors/traps/EffectHandler.h"

#include "platform/engine/routine/Waits.h"

namespace game {

void EffectHandler::Execute(EffectHandlerCommand command) {
    if (delay <= 0.0f) {
        RunCommand(command);
        return;
    }
    if (waiting.isRunning()) {
        return;
    }
    // The delay is passed by value, so changing it later does not affect a command already
    // waiting.
    waiting = StartCoroutine(RunAfterDelay(command, delay));
}

bool EffectHandler::IsCommandValid(EffectHandlerCommand command, std::string& error) const {
    (void)command;
    error.clear();
    return true;
}

void EffectHandler::RunCommand(EffectHandlerCommand command) {
    switch (command) {
    case EffectHandlerCommand::PlayOnce:
        PlayOnce();
        break;
    case EffectHandlerCommand::Play:
        Play();
        break;
    case EffectHandlerCommand::Stop:
        Stop();
        break;
    case EffectHandlerCommand::Pause:
        Pause();
        break;
    }
}

engine::Routine EffectHandler::RunAfterDelay(EffectHandlerCommand command, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    waiting = engine::Coroutine(); // a command sent by this one may wait again
    RunCommand(command);
}

} // namespace game
