#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace publisher {

// The kit's own thread: runs posted tasks at their due time (wall clock), tasks due at the
// same moment in posting order. Tasks run without any lock held, so a task may post more.
// The destructor stops the thread; tasks not yet due are dropped.
class KitThread {
public:
    KitThread();
    ~KitThread();
    KitThread(const KitThread&) = delete;
    KitThread& operator=(const KitThread&) = delete;

    void Post(double delaySeconds, std::function<void()> task);
    // Tasks posted and not yet run.
    size_t QueuedCount() const;

private:
    using Clock = std::chrono::steady_clock;
    void Run();

    mutable std::mutex mutex;
    std::condition_variable wake;
    // (due time, posting number) keeps equal due times in posting order.
    std::map<std::pair<Clock::time_point, uint64_t>, std::function<void()>> tasks;
    uint64_t posted = 0;
    bool running = false; // a task is being run
    bool stopping = false;
    std::thread thread;
};

} // namespace publisher
