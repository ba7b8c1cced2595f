/*
 * Holds completion callbacks until the operation finishes, then runs each through Guarded; one
 * added after that runs at once.
 */
#include "platform/engine/routine/AsyncOperation.h"

#include "platform/engine/core/ExceptionBoundary.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done) {
        Guarded("An operation's completed callback", nullptr, [&] { callback(*this); });
        return;
    }
    completed.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (done) {
        return;
    }
    done = true;
    currentProgress = 1.0f;
    // Moved out first, with done already set, so a callback that calls OnCompleted cannot grow the
    // list being walked.
    std::vector<std::function<void(AsyncOperation&)>> callbacks = std::move(completed);
    completed.clear();
    for (auto& callback : callbacks) {
        Guarded("An operation's completed callback", nullptr, [&] { callback(*this); });
    }
}

} // namespace engine
