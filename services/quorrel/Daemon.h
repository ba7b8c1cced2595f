#pragma once

#include "platform/engine/core/Behaviour.h"

#include <functional>
#include <string>

namespace game {

// The main-thread dispatcher: a persistent behaviour on the object "__MAIN_THREAD_DISPATCHER__"
// that runs one queued action per frame, so kit callbacks that arrive on other threads reach
// the game on the main thread, in arrival order. The queue itself exists from the start of the
// process: an action queued before `Init` waits until the dispatcher runs. Also watches for
// the debug gesture (eight fingers held for more than 5 s opens the kit's ad debugger),
// which works only while `AdDebugSetting` is on.
class Daemon : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "__MAIN_THREAD_DISPATCHER__";
    static constexpr int DebugGestureTouches = 8;
    static constexpr float DebugGestureSeconds = 5.0f;

    // Creates the dispatcher once; later calls do nothing.
    static void Init();
    // The one dispatcher (empty before Init).
    static engine::Ref<Daemon> Instance();

    // Any thread: puts the action at the tail of the queue.
    static void Invoke(std::function<void()> action);
    static size_t QueuedCount();
    // Drops every queued action (a fresh run, as in tests).
    static void ClearQueue();

    // How long the debug gesture has been held (seconds of game time).
    static float touchDuration() { return _touchDuration; }

    void Awake() override;
    // One queued action, and the debug gesture with the frame's touches (engine::Input).
    void Update() override;
    // One frame of the debug gesture with the frame's touches and scaled frame time.
    void UpdateDebugGesture(int touchCount, float deltaTime);

private:
    static float _touchDuration;
};

} // namespace game
