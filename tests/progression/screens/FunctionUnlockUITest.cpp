/*
 * Checks the fly-in that announces newly opened functions, on a booted menu. SetUp saves level 2
 * first, because that is what makes the two functions count as newly opened. One test sends both
 * through PlayNewlyOpened and compares the save on disk with the callback count; the other plays a
 * single function through Play and samples its position over time.
 */
#include "progression/screens/FunctionUnlockUI.h"

#include "tests/progression/screens/MenuFixture.h"

#include "data/global/GlobalData.h"
#include "data/records/FunctionState.h"
#include "data/save/LocalData.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

// A booted game at its menu whose campaign has just reached level 2, which opens the weapons and
// the sign-in (the shipped unlock table).
class FunctionUnlockUITest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check a failed boot would run on into localData.
        if (HasFatalFailure()) {
            return;
        }
        GlobalData::localData->SaveLevel(2);
    }
    bool ShownOnDisk(FunctionType type) {
        const FunctionState saved =
            OnDisk<FunctionState>(LocalData::ZQ_FunctionFireOpenState, FunctionState{});
        // A type with no entry reads as not shown, the same as an entry holding false.
        auto found = saved.firstOpenState.find(static_cast<int32_t>(type));
        return found != saved.firstOpenState.end() && found->second;
    }
};

TEST_F(FunctionUnlockUITest, EachNewlyOpenedFunctionFliesInOnceWithItsFlagSavedBeforeItFlies) {
    engine::LogCapture log;
    ASSERT_TRUE(FunctionState::IsNewlyOpened(FunctionType::WeaponFun));
    ASSERT_TRUE(FunctionState::IsNewlyOpened(FunctionType::SignInFun));
    int done = 0;
    FunctionUnlockUI::PlayNewlyOpened({300.0f, -200.0f}, [&done] { ++done; });
    // No frame has run since the call, so these checks see only what the call itself did.
    EXPECT_TRUE(ShownOnDisk(FunctionType::WeaponFun)) << "saved before the first frame of its fly-in";
    EXPECT_FALSE(ShownOnDisk(FunctionType::SignInFun)) << "one at a time";
    EXPECT_EQ(done, 0);
    // The callback belongs to the whole run: by the time done reaches 1, the second function's
    // flag is on disk too.
    ASSERT_TRUE(RunUntil([&done] { return done == 1; }, 12.0));
    EXPECT_TRUE(ShownOnDisk(FunctionType::SignInFun));
    EXPECT_TRUE(log.Contains("screen opened: FunctionUnlockUI"));

    // With nothing new to play, the callback runs inside the call, so done goes from 1 to 2
    // without a frame passing.
    FunctionUnlockUI::PlayNewlyOpened({300.0f, -200.0f}, [&done] { ++done; });
    EXPECT_EQ(done, 2) << "nothing left to announce";
    Relaunch();
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
    EXPECT_FALSE(FunctionState::IsNewlyOpened(FunctionType::WeaponFun)) << "once per save";
}

TEST_F(FunctionUnlockUITest, TheFlyInShowsTheFunctionsNameAndWaitsBeforeItMoves) {
    engine::Ref<FunctionUnlockUI> screen =
        FunctionUnlockUI::Play(FunctionType::WeaponFun, {300.0f, -200.0f}, nullptr);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->titleTxt->text().empty());
    EXPECT_FALSE(screen->descTxt->text().empty());
    // Positions are sampled at 1.5 s and 2.5 s, so the wait has to end between the two.
    RunSeconds(1.5);
    EXPECT_EQ(screen->rootAni->anchoredPosition(), engine::Vector2(0.0f, 0.0f)) << "still waiting";
    RunSeconds(1.0);
    EXPECT_NE(screen->rootAni->anchoredPosition(), engine::Vector2(0.0f, 0.0f)) << "on its way";
}

} // namespace
} // namespace game::testing_boot
