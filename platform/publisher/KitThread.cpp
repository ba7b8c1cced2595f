/*
 * Runs posted tasks one at a time on a single thread, from a map sorted by due time. Post adds a
 * task and wakes Run, which sleeps until the first one is due and calls it unlocked. After Pace,
 * AdvanceTo moves the clock, opens the gate for tasks and waits on `idle` until none is due.
 */
#include "platform/publisher/KitThread.h"

#include "platform/engine/system/Log.h"

#include <algorithm>
#include <exception>

namespace publisher {

KitThread::KitThread() : thread([this] { Run(); }) {}

KitThread::~KitThread() {
    {
        std::lock_guard lock(mutex);
        // Set under the lock so that Run cannot miss the wake between its check and its wait. A
        // task already running finishes before the join.
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

void KitThread::Post(double delaySeconds, std::function<void()> task) {
    {
        std::lock_guard lock(mutex);
        const double due = NowLocked() + std::max(delaySeconds, 0.0);
        tasks.emplace(std::make_pair(due, posted++), std::move(task));
    }
    wake.notify_all();
}

size_t KitThread::QueuedCount() const {
    std::lock_guard lock(mutex);
    return tasks.size() + (running ? 1 : 0);
}

void KitThread::Pace(double nowSeconds) {
    {
        std::lock_guard lock(mutex);
        if (paced) {
            return;
        }
        // On a clock at 12.0, a task due at 12.5 becomes due at 100.5 after Pace(100). Posting
        // numbers are kept, so ties stay in order.
        const double shift = nowSeconds - NowLocked();
        std::map<std::pair<double, uint64_t>, std::function<void()>> rebased;
        for (auto& [key, task] : tasks) {
            rebased.emplace(std::make_pair(key.first + shift, key.second), std::move(task));
        }
        tasks = std::move(rebased);
        paced = true;
        pacedNow = nowSeconds;
    }
    wake.notify_all();
}

bool KitThread::isPaced() const {
    std::lock_guard lock(mutex);
    return paced;
}

void KitThread::AdvanceTo(double nowSeconds) {
    std::unique_lock lock(mutex);
    if (!paced) {
        return;
    }
    pacedNow = std::max(pacedNow, nowSeconds);
    advancing = true;
    wake.notify_all();
    // Must not be called from a task: `running` would stay true and the wait would never end.
    idle.wait(lock, [this] { return stopping || (!running && !DueLocked()); });
    advancing = false;
}

double KitThread::NowLocked() const {
    return paced ? pacedNow : std::chrono::duration<double>(Clock::now() - started).count();
}

// Paced, tasks run only inside AdvanceTo: one the owner posts meanwhile waits for the next,
// however soon it is due, so it never runs beside the owner's frame.
bool KitThread::DueLocked() const {
    return !tasks.empty() && tasks.begin()->first.first <= NowLocked() && (!paced || advancing);
}

void KitThread::Run() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (!DueLocked()) {
            idle.notify_all();
            // Real time does not move a paced clock, so a timed wait would be pointless.
            if (tasks.empty() || paced) {
                wake.wait(lock);
            } else {
                wake.wait_until(lock,
                                started + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(tasks.begin()->first.first)));
            }
            continue;
        }
        std::function<void()> task = std::move(tasks.begin()->second);
        tasks.erase(tasks.begin());
        // Set in the same locked step as the erase, so neither QueuedCount nor AdvanceTo sees the
        // task as gone before it has run.
        running = true;
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Publisher kit task failed: ") + e.what());
        }
        lock.lock();
        running = false;
    }
    idle.notify_all();
}

} // namespace publisher
