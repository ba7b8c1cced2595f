/*
 * Opens the task screen over a prepared day of three tasks and checks row order, claims, tabs, the
 * jump to a wanted reward and closing. The screen sorts rows by state, while the saved list keeps
 * its own order, so a row index and a saved index seldom mean the same task. After a claim the
 * rows are sorted again, and the same row may hold another task. The tests read visible rows
 * through ShownIds and the saved result through OnDisk.
 */
#include "progression/screens/TaskUI.h"

#include "tests/progression/screens/MenuFixture.h"

#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "ui/battle/FPSUIControl.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

// The task screen over the shipped tables, opened from the menu of a booted game.
class TaskUITest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Without this return a failed boot would go on to write tasks through localData.
        if (HasFatalFailure()) {
            return;
        }
        // A played day: task 4 done and waiting, task 1 begun, task 3 claimed.
        TaskState& tasks = GlobalData::localData->taskState;
        // Saved in the order 1, 3, 4, which differs from the expected display order, so an
        // unsorted list would fail the test.
        tasks.dailyTaskState = {TaskStateData(1), TaskStateData(3), TaskStateData(4)};
        tasks.dailyTaskState[0].currentProgress = 1;
        tasks.dailyTaskState[1].taskCompleteState = true;
        tasks.dailyTaskState[1].awardState = true;
        tasks.dailyTaskState[2].currentProgress = 5;
        tasks.dailyTaskState[2].taskCompleteState = true;
        GlobalData::localData->SaveTaskState();
    }
    static std::vector<int32_t> ShownIds(const TaskUI& screen) {
        std::vector<int32_t> ids;
        for (const engine::Ref<TaskUIItem>& row : screen.rows) {
            // Rows are reused and a list may need fewer than there are, so inactive ones are
            // skipped; their currData could belong to an earlier list.
            if (row->gameObject()->activeSelf()) {
                ids.push_back(row->currData.id);
            }
        }
        return ids;
    }
};

TEST_F(TaskUITest, TheListShowsWaitingClaimsFirstAndClaimedTasksLast) {
    engine::LogCapture log;
    engine::Ref<TaskUI> screen = TaskUI::Open(TaskTimeEnum::daily, nullptr);
    ASSERT_TRUE(screen);
    RunSeconds(0.1);
    EXPECT_TRUE(log.Contains("screen opened: TaskUI"));
    // Task 4 waits for its claim, task 1 is unfinished and task 3 is claimed.
    EXPECT_EQ(ShownIds(*screen), (std::vector<int32_t>{4, 1, 3}));
    const TaskUIItem& waiting = *screen->rows[0];
    EXPECT_TRUE(waiting.receiveButton->interactable);
    // A brace left in the text would mean a placeholder that was never filled in.
    EXPECT_EQ(waiting.buttonText->text().find('{'), std::string::npos) << waiting.buttonText->text();
    EXPECT_FALSE(screen->rows[1]->receiveButton->interactable) << "not done";
    EXPECT_FALSE(screen->rows[2]->receiveButton->interactable) << "claimed";
    EXPECT_EQ(screen->rows[1]->progressText->text(), "1/3");
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(screen->rows[i]->taskDes->text().empty()) << i;
        EXPECT_FALSE(screen->rows[i]->awardCount->text().empty()) << i;
    }
    EXPECT_FALSE(screen->title->text().empty());
    EXPECT_FALSE(screen->time->text().empty()) << "the day's countdown";
}

TEST_F(TaskUITest, AClaimPaysOnceMovesTheRowLastAndTheTabsSwitchLists) {
    engine::Ref<TaskUI> screen = TaskUI::Open(TaskTimeEnum::daily, nullptr);
    ASSERT_TRUE(screen);
    const int32_t grenades = GlobalData::localData->propState[FPSPropType::Grenade].count;
    screen->rows[0]->receiveButton->onClick.Invoke();
    EXPECT_EQ(GlobalData::localData->propState[FPSPropType::Grenade].count, grenades + 2);
    // Task 4 now counts as claimed and lands behind task 3, so claimed tasks stand in id order
    // here.
    EXPECT_EQ(ShownIds(*screen), (std::vector<int32_t>{1, 3, 4}));
    // Index 2 is still task 4 in the save: sorting the rows leaves the saved list alone.
    EXPECT_EQ(OnDisk<TaskState>(LocalData::ZQ_TaskData, TaskState{}).dailyTaskState[2].awardState, true);
    // Row 2 rather than row 0, because the claimed task has moved there; this presses the same
    // task a second time.
    screen->rows[2]->receiveButton->onClick.Invoke();
    EXPECT_EQ(GlobalData::localData->propState[FPSPropType::Grenade].count, grenades + 2) << "never twice";

    screen->permanentTaskBtn->onClick.Invoke();
    EXPECT_EQ(screen->currentSelect, TaskTimeEnum::permanent);
    EXPECT_EQ(screen->rows[0]->gameObject()->activeSelf(), true);
    EXPECT_EQ(screen->time->text(), "") << "no countdown for the permanent list";
}

TEST_F(TaskUITest, OpenedForAGoodsTypeThePermanentListShowsTheLastTaskPayingIt) {
    // Task 210, the tenth permanent task, is the only one paying the Famas skin.
    FPSUIControl::Instance()->OpenTaskUI(nullptr, static_cast<int32_t>(TaskTimeEnum::permanent),
                                         GoodsType::Famas_Skin1);
    // The screen is looked up by type after the call, and the emptiness check must come first,
    // since back() on an empty vector is undefined.
    std::vector<engine::Ref<TaskUI>> open = engine::Object::FindObjectsOfType<TaskUI>();
    ASSERT_FALSE(open.empty());
    TaskUI& screen = *open.back();
    const std::vector<int32_t> shown = ShownIds(screen);
    // ShownIds covers active rows only, so the target has to be on the visible page and not merely
    // in the list.
    EXPECT_NE(std::ranges::find(shown, 210), shown.end()) << "the page holding the jump target";
    EXPECT_GT(screen.firstShown, 0);

    // The jump belongs to the permanent list; switching tabs must not carry its offset along.
    screen.dailyTaskBtn->onClick.Invoke();
    EXPECT_EQ(screen.firstShown, 0) << "the other lists open at their top";
    // Closed before the next Open: a screen taken back from the pool must not remember the goods
    // type it was opened for.
    screen.OnCloseUI();
    engine::Ref<TaskUI> plain = TaskUI::Open(TaskTimeEnum::permanent, nullptr);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->firstShown, 0) << "without goods the list opens at its top";
}

TEST_F(TaskUITest, ClosingTellsTheMenuRunsTheCallbackOnceAndGivesTheScreenBack) {
    int closed = 0;
    engine::Ref<TaskUI> screen = TaskUI::Open(TaskTimeEnum::weekly, [&closed] { ++closed; });
    ASSERT_TRUE(screen);
    screen->closeBtn->onClick.Invoke();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(screen->gameObject()->activeSelf()) << "back in its pool";
    // The reference outlives the close, so a second OnCloseUI can still arrive; the callback must
    // not run again.
    screen->OnCloseUI();
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace game::testing_boot
