/*
 * Each call wraps its callback in a small routine that waits and then calls it, and starts that
 * routine on the Game instance, which Instance() creates if needed. The returned handle is what
 * CancelCall takes to stop the wait; WaitNextFrameCallback drops its handle.
 */
#include "core/framework/singletons/Game.h"

#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Waits.h"

#include <utility>

namespace game {

namespace {

void CallBack(const std::function<void()>& callback, const char* operation) {
    if (!callback) {
        throw engine::NullReferenceException(std::string(operation) + ": the callback is null");
    }
    callback();
}

// Parameters are taken by value so the routine's frame owns them through the wait, after the
// caller's own copies are gone.
engine::Routine CallAfterGameTime(std::function<void()> callback, float delaySec) {
    co_await engine::WaitForSeconds(delaySec);
    CallBack(callback, "Game.DelayedCall");
}

engine::Routine CallWhenTrue(std::function<bool()> predicate, std::function<void()> callback) {
    co_await engine::WaitUntil(std::move(predicate));
    CallBack(callback, "Game.WaitCallUntil");
}

engine::Routine CallNextFrame(std::function<void()> callback) {
    co_await engine::NextFrame();
    if (callback) {
        callback();
    }
}

} // namespace

engine::Coroutine Game::DelayedCall(std::function<void()> callback, float delaySec) {
    return Instance()->StartCoroutine(CallAfterGameTime(std::move(callback), delaySec));
}

engine::Coroutine Game::WaitCallUntil(std::function<bool()> predicate, std::function<void()> callback) {
    return Instance()->StartCoroutine(CallWhenTrue(std::move(predicate), std::move(callback)));
}

void Game::WaitNextFrameCallback(std::function<void()> callback) {
    Instance()->StartCoroutine(CallNextFrame(std::move(callback)));
}

void Game::CancelCall(const engine::Coroutine& cor) {
    // Tested first so that an empty handle does not create the host just to stop nothing.
    if (cor) {
        Instance()->StopCoroutine(cor);
    }
}

} // namespace game
