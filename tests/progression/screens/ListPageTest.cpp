/*
 * Checks the paging arithmetic on plain numbers, with no booted game: a table of cases for the
 * page around an index, then steps forward and back from the top.
 */
#include "progression/screens/ListPage.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ListPageTest, ThePageAroundAnEntryStartsAtItsMultipleOfThePageSizeAndStaysInTheList) {
    struct Row {
        const char* name;
        int32_t index, size, count;
        int32_t first;
        bool previous, next;
    };
    // With 12 entries and pages of 5, index 11 drops to 10, the multiple of 5 below it; 40 lies
    // past the last entry and gives the same 10.
    const Row rows[] = {
        {"the top", 0, 5, 12, 0, false, true},
        {"the last of the first page", 4, 5, 12, 0, false, true},
        {"the second page", 5, 5, 12, 5, true, true},
        {"the short last page", 11, 5, 12, 10, true, false},
        {"past the end: the last page", 40, 5, 12, 10, true, false},
        {"before the start: the top", -3, 5, 12, 0, false, true},
        {"an empty list", 2, 5, 0, 0, false, false},
        {"a list that fills one page exactly", 4, 5, 5, 0, false, false},
    };
    for (const Row& row : rows) {
        const ListPage page = ListPage::Around(row.index, row.size, row.count);
        EXPECT_EQ(page.first, row.first) << row.name;
        EXPECT_EQ(page.HasPrevious(), row.previous) << row.name;
        EXPECT_EQ(page.HasNext(), row.next) << row.name;
    }
}

TEST(ListPageTest, PagingStopsAtBothEnds) {
    const ListPage top = ListPage::Around(0, 5, 12);
    EXPECT_EQ(top.Previous(), top);
    EXPECT_EQ(top.Next().first, 5);
    EXPECT_EQ(top.Next().Next().first, 10);
    // A step that can't move gives the same page back: after 10 the next start would be 15, past
    // the 12 entries.
    EXPECT_EQ(top.Next().Next().Next().first, 10);
    EXPECT_EQ(top.Next().Next().Previous().first, 5);
}

} // namespace
} // namespace game
