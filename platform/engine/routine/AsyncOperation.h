#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A piece of work that finishes over frames (a scene load, a resource load). Routines wait for
// it with `co_await operation` (a std::shared_ptr<AsyncOperation>). Shared by its maker and
// its waiters.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    // 0 to 1; a scene load held by allowSceneActivation == false stays at 0.9.
    float progress() const { return currentProgress; }
    bool isDone() const { return done; }
    // When false, a scene load stops at 0.9 and activates once it is set true again.
    bool allowSceneActivation = true;
    int32_t priority = 0;

    // Called once when the operation is done (at once when it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // For the maker of the operation.
    void SetProgress(float value) { currentProgress = value; }
    void Complete();

private:
    float currentProgress = 0.0f;
    bool done = false;
    std::vector<std::function<void(AsyncOperation&)>> completed;
};

} // namespace engine
