#pragma once

#include "core/framework/singletons/PersistentSingleton.h"
#include "platform/engine/routine/Routine.h"

#include <functional>
#include <string_view>

namespace game {

// The persistent host of timed routines: code that cannot run routines itself
// (plain objects) or whose routines must outlive its own activation or the scene
// starts them on `PersistentSingleton<Game>::Instance()` and stops them there by
// handle. Routines hosted here run until they end or are stopped; they go on
// across scene loads and while the starter is disabled or gone.
class Game : public PersistentSingleton<Game> {
public:
    static constexpr std::string_view typeName = "Game";

    // Calls `callback` once after `delaySec` seconds of game time (scaled: it stands
    // still while the time scale is 0). A null callback fails, and is logged, when
    // the wait is over.
    static engine::Coroutine DelayedCall(std::function<void()> callback, float delaySec);
    // Calls `callback` once when `predicate` is true, testing it when called and then
    // once a frame, whatever the time scale; an already true predicate calls back at once.
    static engine::Coroutine WaitCallUntil(std::function<bool()> predicate, std::function<void()> callback);
    // Calls `callback`, when it is not null, in the next frame; cannot be cancelled.
    static void WaitNextFrameCallback(std::function<void()> callback);
    // Stops a routine hosted here: its pending callback is never called. An empty
    // handle or a routine that already ended is ignored.
    static void CancelCall(const engine::Coroutine& cor);
};

} // namespace game
