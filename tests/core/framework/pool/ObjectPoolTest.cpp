/*
 * Checks the slot bookkeeping of ObjectPool with plain numbers as items. A pool makes its items up
 * front, and since they are numbered in creation order, an item's number in a fresh pool is also
 * its slot. That lets the tests read from a returned number which slot the search chose. The
 * dispose callback records what it is given, so order and completeness can be compared.
 */
#include "core/framework/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

// Items are the numbers 0, 1, 2... in creation order; disposed ones are recorded.
class NumberPool : public ::testing::Test {
protected:
    // Both callbacks capture the fixture, so a pool must not outlive it. The counter is shared: a
    // second pool in the same test continues the numbering.
    ObjectPool<int> MakePool(int32_t size) {
        return ObjectPool<int>([this] { return made++; }, [this](int item) { disposed.push_back(item); },
                               size);
    }

    int made = 0;
    std::vector<int> disposed;
};

TEST_F(NumberPool, TheFirstItemComesFromTheSlotAfterSlotZero) {
    ObjectPool<int> three = MakePool(3);
    EXPECT_EQ(three.GetItem(), 1);
    EXPECT_EQ(three.GetItem(), 2);
    EXPECT_EQ(three.GetItem(), 0);

    ObjectPool<int> one = MakePool(1);
    // The first pool used up 0 to 2, so the only item here is 3.
    EXPECT_EQ(one.GetItem(), 3) << "a one-slot pool wraps to its only slot";
}

TEST_F(NumberPool, GetItemSearchesRoundRobinFromTheSlotAfterTheLastInspected) {
    struct Row {
        const char* situation;
        int released; // the one item given back; -1 for none
        int expectedItem;
        int32_t expectedCount;
        int32_t expectedLastIndex;
    };
    const Row rows[] = {
        {"only the middle slot is free", 1, 1, 3, 1},
        {"only the first slot is free: slots 1, 2 and 0 are inspected", 0, 0, 3, 0},
        {"every slot is out: the pool grows and lastIndex stays", -1, 3, 4, 0},
    };
    for (const Row& row : rows) {
        // Restarting the count keeps item numbers equal to slot numbers in each row.
        made = 0;
        ObjectPool<int> pool = MakePool(3);
        for (int i = 0; i < 3; ++i) {
            pool.GetItem();
        }
        // The three calls took slots 1, 2 and 0, so each row starts its search at slot 1.
        ASSERT_EQ(pool.LastIndex(), 0) << row.situation;
        if (row.released >= 0) {
            pool.ReleaseItem(row.released);
        }
        // With item 0 released, the search passes slots 1 and 2, which are out, and stops at 0.
        // With none released, it goes full circle, and the pool appends a new item 3 and hands it
        // out.
        EXPECT_EQ(pool.GetItem(), row.expectedItem) << row.situation;
        EXPECT_EQ(pool.Count(), row.expectedCount) << row.situation;
        EXPECT_EQ(pool.LastIndex(), row.expectedLastIndex) << row.situation;
        EXPECT_EQ(pool.CountUsedItems(), pool.Count()) << row.situation;
    }
}

TEST_F(NumberPool, ReleasingAnItemThatIsNotOutChangesNothing) {
    ObjectPool<int> pool = MakePool(2);
    const int out = pool.GetItem();
    pool.ReleaseItem(out);
    // The second release finds the item already free, and 42 was never in the pool; neither may
    // disturb the used count.
    pool.ReleaseItem(out);
    pool.ReleaseItem(42);
    EXPECT_EQ(pool.CountUsedItems(), 0);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_FALSE(pool.Slot(0).Used);
    EXPECT_FALSE(pool.Slot(1).Used);
}

TEST_F(NumberPool, WarmAppendsUnusedSlotsAndDisposeAllHandsOverEveryItemInSlotOrder) {
    ObjectPool<int> pool = MakePool(2);
    pool.Warm(2);
    EXPECT_EQ(pool.Count(), 4);
    // These calls take slots 1 and 2, so lastIndex is 2 before the disposal and has to be reset
    // along with the slots.
    pool.GetItem();
    pool.GetItem();

    pool.DisposeAll();
    EXPECT_EQ(disposed, (std::vector<int>{0, 1, 2, 3})) << "used or not";
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.CountUsedItems(), 0);
    EXPECT_EQ(pool.LastIndex(), 0);
}

} // namespace
} // namespace game
