#include "platform/publisher/KitThread.h"

#include "platform/engine/system/Log.h"

#include <exception>

namespace publisher {

KitThread::KitThread() : thread([this] { Run(); }) {}

KitThread::~KitThread() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

void KitThread::Post(double delaySeconds, std::function<void()> task) {
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(delaySeconds > 0 ? delaySeconds : 0));
    {
        std::lock_guard lock(mutex);
        tasks.emplace(std::make_pair(due, posted++), std::move(task));
    }
    wake.notify_all();
}

size_t KitThread::QueuedCount() const {
    std::lock_guard lock(mutex);
    return tasks.size() + (running ? 1 : 0);
}

void KitThread::Run() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (tasks.empty()) {
            wake.wait(lock);
            continue;
        }
        const auto due = tasks.begin()->first.first;
        if (Clock::now() < due) {
            wake.wait_until(lock, due);
            continue;
        }
        std::function<void()> task = std::move(tasks.begin()->second);
        tasks.erase(tasks.begin());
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
}

} // namespace publisher
