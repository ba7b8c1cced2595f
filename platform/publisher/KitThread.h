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

// The kit's own thread: runs posted tasks at their due time, tasks due at the same moment in
// posting order. Tasks run without any lock held, so a task may post more. Its clock is the
// wall clock until `Pace` hands it to the owner: from then on time moves only by `AdvanceTo`,
// and tasks run only inside it: it returns once every task due by then has run (those they post
// due by then included), so what the kit reports reaches the game at the same moment of game
// time in every run, never while the owner's frame runs.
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

    // pacing (owner's thread)
    // From now on the clock reads `nowSeconds` and moves only by AdvanceTo; tasks already posted
    // keep the time they had left.
    void Pace(double nowSeconds);
    bool isPaced() const;
    // Moves the paced clock to `nowSeconds` (never back) and waits until nothing due is left.
    void AdvanceTo(double nowSeconds);

private:
    using Clock = std::chrono::steady_clock;
    void Run();
    // Seconds on the thread's clock: since the thread started, or the owner's while paced.
    double NowLocked() const;
    bool DueLocked() const;

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle; // a task finished or the queue has nothing due
    // (due time, posting number) keeps equal due times in posting order.
    std::map<std::pair<double, uint64_t>, std::function<void()>> tasks;
    uint64_t posted = 0;
    const Clock::time_point started = Clock::now();
    bool paced = false;
    double pacedNow = 0;
    bool advancing = false; // inside AdvanceTo: the only time a paced thread runs tasks
    bool running = false;   // a task is being run
    bool stopping = false;
    std::thread thread;
};

} // namespace publisher
