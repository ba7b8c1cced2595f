/*
 * Checks when a kit thread runs its posted tasks: by the wall clock as long as it is unpaced, and
 * only within its owner's AdvanceTo once Pace has been called. Tasks write their names to a
 * journal, and the tests compare its order after each step in time.
 */
#include "platform/publisher/KitThread.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using publisher::KitThread;
using Names = std::vector<std::string>;

// What the tasks ran, in order, and on which thread.
struct Journal {
    // Guards both lists, since tasks add from the kit's thread while the test reads.
    std::mutex mutex;
    Names ran;
    std::vector<std::thread::id> threads;
    void Add(std::string name) {
        std::lock_guard lock(mutex);
        ran.push_back(std::move(name));
        threads.push_back(std::this_thread::get_id());
    }
    Names Ran() {
        std::lock_guard lock(mutex);
        return ran;
    }
};

TEST(KitThreadTest, APacedThreadRunsWhatFellDueBeforeAdvanceReturns) {
    // Declared before the thread, so it is destroyed after it and the tasks' references to it stay
    // valid.
    Journal journal;
    KitThread thread;
    thread.Pace(10.0);
    // Delays count from the paced time, so this one is due at 10.5. Tasks due at the same time run
    // in the order they were posted.
    thread.Post(0.5, [&] { journal.Add("half"); });
    thread.Post(0, [&] {
        journal.Add("now");
        thread.Post(0, [&] { journal.Add("posted by now"); }); // due at once: run in the same advance
        thread.Post(2, [&] { journal.Add("posted for later"); });
    });
    thread.Post(0.5, [&] { journal.Add("half, posted second"); });

    thread.AdvanceTo(10.0);
    EXPECT_EQ(journal.Ran(), (Names{"now", "posted by now"}));
    thread.AdvanceTo(10.5);
    EXPECT_EQ(journal.Ran(), (Names{"now", "posted by now", "half", "half, posted second"}));
    // Still waiting is the task posted at 10 with a delay of 2, due at 12.
    EXPECT_EQ(thread.QueuedCount(), 1u);
    thread.AdvanceTo(9.0); // never back
    EXPECT_EQ(thread.QueuedCount(), 1u);
    thread.AdvanceTo(12.0);
    EXPECT_EQ(journal.Ran().back(), "posted for later");
    EXPECT_EQ(thread.QueuedCount(), 0u);
    for (std::thread::id id : journal.threads) {
        EXPECT_NE(id, std::this_thread::get_id()) << "tasks still run on the kit's own thread";
    }
}

TEST(KitThreadTest, APacedThreadRunsNothingBetweenItsOwnersAdvances) {
    Journal journal;
    KitThread thread;
    thread.Post(0.05, [&] { journal.Add("posted on the wall clock"); });
    // Pacing begins with a task already queued; its remaining time, at most 0.05 s, is carried
    // over to the new clock.
    thread.Pace(0.0);
    EXPECT_TRUE(thread.isPaced());
    thread.Post(0, [&] { journal.Add("due at once"); });
    // Three times the first task's delay, so the wall clock would have run it by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_TRUE(journal.Ran().empty()) << "due or not, a task waits for the owner's next advance";
    thread.AdvanceTo(0.0);
    EXPECT_EQ(journal.Ran(), (Names{"due at once"})) << "the older task kept the time it had left";
    thread.AdvanceTo(0.06);
    EXPECT_EQ(journal.Ran(), (Names{"due at once", "posted on the wall clock"}));
}

TEST(KitThreadTest, UnpacedTheWallClockRunsTasksAndAdvanceDoesNothing) {
    Journal journal;
    KitThread thread;
    thread.AdvanceTo(100.0);
    thread.Post(0.01, [&] { journal.Add("soon"); });
    // Polls for up to 400 x 5 ms, about 2 s, and stops as soon as the task has run.
    for (int i = 0; i < 400 && journal.Ran().empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(journal.Ran(), (Names{"soon"}));
    EXPECT_FALSE(thread.isPaced());
}

} // namespace
