/*
 * Keeps a queue of actions that any thread may fill and that the main thread drains one per frame.
 * Init attaches the component to an object that outlives scene loads, and its Update takes the
 * oldest action, advances the debug gesture, then runs the action. The queue doesn't depend on the
 * component, so actions can pile up before Init.
 */
#include "services/quorrel/Daemon.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "services/AdDebugSetting.h"
#include "services/quorrel/QuorrelProxy.h"

#include <deque>
#include <mutex>

namespace game {

namespace {

// The action queue: filled from any thread, emptied on the main thread.
struct ActionQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};

// A function-local static is built on first use, so a call made during another file's static
// initialisation still finds a constructed queue.
ActionQueue& Actions() {
    static ActionQueue queue;
    return queue;
}

engine::Ref<Daemon>& TheInstance() {
    static engine::Ref<Daemon> instance;
    return instance;
}

} // namespace

float Daemon::_touchDuration = 0.0f;

void Daemon::Init() {
    if (TheInstance()) {
        return;
    }
    engine::Ref<engine::GameObject> carrier = engine::GameObject::Create(ObjectName);
    engine::Object::DontDestroyOnLoad(carrier);
    TheInstance() = carrier->AddComponent<Daemon>();
}

engine::Ref<Daemon> Daemon::Instance() {
    return TheInstance();
}

void Daemon::Invoke(std::function<void()> action) {
    ActionQueue& queue = Actions();
    std::lock_guard lock(queue.mutex);
    queue.actions.push_back(std::move(action));
}

size_t Daemon::QueuedCount() {
    ActionQueue& queue = Actions();
    std::lock_guard lock(queue.mutex);
    return queue.actions.size();
}

void Daemon::ClearQueue() {
    ActionQueue& queue = Actions();
    std::lock_guard lock(queue.mutex);
    queue.actions.clear();
}

void Daemon::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
}

void Daemon::Update() {
    std::function<void()> action;
    {
        // The lock covers only the removal. An action may therefore call Invoke itself without
        // deadlocking on this non-recursive mutex.
        ActionQueue& queue = Actions();
        std::lock_guard lock(queue.mutex);
        if (!queue.actions.empty()) {
            action = std::move(queue.actions.front());
            queue.actions.pop_front();
        }
    }
    UpdateDebugGesture(engine::Input::touchCount(), engine::Time::deltaTime());
    if (action) {
        action(); // last: an action that throws does not skip the gesture
    }
}

void Daemon::UpdateDebugGesture(int touchCount, float deltaTime) {
    if (!AdDebugSetting::IsEnabled() || touchCount != DebugGestureTouches) {
        _touchDuration = 0.0f;
        return;
    }
    _touchDuration += deltaTime;
    // Strictly greater: at 0.5 s a frame the tenth frame reaches 5.0 and waits, the eleventh
    // fires.
    if (_touchDuration > DebugGestureSeconds) {
        _touchDuration = 0.0f;
        QuorrelProxy::DebugAds();
    }
}

} // namespace game
