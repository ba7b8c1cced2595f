/*
 * Checks that a save folder has one lock holder at a time, both inside one process and between
 * two. The first test takes, moves and drops the lock itself. The second has a forked child take
 * it, learns through a pipe that it did, kills it and then takes the lock in the parent.
 */
#include "platform/engine/save/SaveFolderLock.h"

#include "tests/support/ScratchFolder.h"

#include <csignal>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::SaveFolderLock;
using testing_support::ScratchFolder;

TEST(SaveFolderLockTest, OneHolderAtATimeAndTheFolderIsFreeAgainWhenItLetsGo) {
    ScratchFolder scratch;
    const auto folder = scratch.Path() / "save";
    {
        std::optional<SaveFolderLock> first = SaveFolderLock::TryLock(folder);
        ASSERT_TRUE(first.has_value()) << "the missing folder is created and locked";
        EXPECT_FALSE(SaveFolderLock::TryLock(folder).has_value()) << "a second game on the same folder";
        SaveFolderLock moved = std::move(*first);
        // What is destroyed here is a moved-from lock, and that must not free the folder, which
        // `moved` still holds.
        first.reset();
        EXPECT_FALSE(SaveFolderLock::TryLock(folder).has_value()) << "the lock moved with its holder";
    }
    EXPECT_TRUE(SaveFolderLock::TryLock(folder).has_value());
}

TEST(SaveFolderLockTest, AKilledHolderLeavesTheFolderFree) {
    ScratchFolder scratch;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::optional<SaveFolderLock> held = SaveFolderLock::TryLock(scratch.Path());
        const char told = held ? 'y' : 'n';
        (void)!write(ready[1], &told, 1);
        // The child keeps the lock here and can end only by the kill, so no destructor gets to
        // release it.
        pause(); // until killed
        _exit(0);
    }
    char told = 0;
    // The read blocks until the child has tried to lock, so the check below cannot come too early.
    ASSERT_EQ(read(ready[0], &told, 1), 1);
    EXPECT_EQ(told, 'y');
    EXPECT_FALSE(SaveFolderLock::TryLock(scratch.Path()).has_value()) << "the child holds it";
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(SaveFolderLock::TryLock(scratch.Path()).has_value());
    close(ready[0]);
    close(ready[1]);
}

} // namespace
