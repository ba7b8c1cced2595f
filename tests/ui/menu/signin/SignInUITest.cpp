/*
 * Drives the daily sign-in screen through its claim button and checks what a claim changes in the
 * save, on the screen and in the gold event. A later day is reached by restarting the game under a
 * moved clock. The save carries over between those restarts, so the progress of earlier claims
 * decides which day is offered next. A screen reference belongs to one run, so the tests open the
 * screen again after a restart.
 */
#include "ui/menu/signin/SignInUI.h"

#include "tests/progression/screens/MenuFixture.h"

#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/assets/DataAssetLoading.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "weapons/state/FPSWeaponStateRules.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

constexpr int64_t Start = 1'700'000'000; // 22:13 UTC
constexpr int64_t Day = 86'400;

// The event handler is a plain function with no state of its own, so its count lives here. The
// count outlives a test, which is why it is set to 0 before the handler is registered.
int& GoldEvents() {
    static int count = 0;
    return count;
}
void OnUpdateGold(bool, bool) {
    ++GoldEvents();
}

// The sign-in screen of a booted game, restarted at later clock times to pass midnights.
class SignInUITest : public MenuTest {
protected:
    engine::Ref<SignInUI> Open() {
        FPSUIControl::Instance()->ShowSignIn(nullptr);
        std::vector<engine::Ref<SignInUI>> open = engine::Object::FindObjectsOfType<SignInUI>();
        return open.empty() ? nullptr : open.back();
    }
    // The clock moves after the stop and before the new boot, so the whole start-up sees the new
    // time. Moved any later, the boot could still judge the day by the old one.
    void RestartAt(int64_t unixSeconds) {
        Stop();
        clock.SetUnixSeconds(unixSeconds);
        MenuTest::SetUp();
    }
    static LocalData& Saved() { return *GlobalData::localData; }
    static std::string ClaimLabel(const SignInUI& screen) {
        return screen.normalBtn->GetComponentInChildren<engine::Text>()->text();
    }
    // Builds the rules anew from the current save, so the answer includes a gun granted a moment
    // ago.
    static bool Owns(FPSShooterWeaponType gun) {
        return FPSWeaponStateRules(Saved(), *GlobalData::tableData, *GlobalData::assets->weaponData)
            .GetWeaponIsUnlock(gun);
    }
};

TEST_F(SignInUITest, DayOnePaysOnceThenCountsDownAndKeepsItClaimedOnReopening) {
    engine::Ref<SignInUI> screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->items.size(), 7u);
    EXPECT_FALSE(screen->items[0]->lockRoot->activeSelf());
    EXPECT_EQ(screen->items[0]->dayTxt->text(), "Day 1");

    const int32_t gold = Saved().playerGold;
    const int32_t dayOne = GlobalData::tableData->SignInRewards[0].RewardValue;
    screen->normalBtn->onClick.Invoke();
    EXPECT_EQ(Saved().playerGold, gold + dayOne);
    EXPECT_TRUE(screen->items[0]->lockRoot->activeSelf());
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_SignInRewardProgress, 0), 1);
    EXPECT_TRUE(OnDisk<bool>(LocalData::ZQ_IsGetSignInRewardToday, false));
    // From 22:13:20 to midnight UTC is 6,400 seconds, or 01:46:40. A second and a half later the
    // minutes are still the same, so the search leaves the seconds out.
    RunSeconds(1.5);
    EXPECT_NE(screen->nextRewardTimeTxt->text().find("01:46:"), std::string::npos)
        << screen->nextRewardTimeTxt->text();

    screen->normalBtn->onClick.Invoke();
    EXPECT_EQ(Saved().playerGold, gold + dayOne) << "a second press only tells it is claimed";

    screen->CloseUI();
    screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->state.claimedToday);
    EXPECT_TRUE(screen->items[0]->lockRoot->activeSelf());
}

TEST_F(SignInUITest, TheClaimButtonNamesTheDayAndAGoldDayRedrawsTheCountersAtOnce) {
    engine::Ref<SignInUI> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(ClaimLabel(*screen), "Claim Day 1");
    GoldEvents() = 0;
    vp_GlobalEvent<bool, bool>::Register(EventData::MAIN_UpdateGold, OnUpdateGold);
    screen->normalBtn->onClick.Invoke();
    EXPECT_EQ(GoldEvents(), 1) << "day 1 pays gold: the counters hear it before the screen closes";
    EXPECT_EQ(ClaimLabel(*screen), "Claimed");
    vp_GlobalEvent<bool, bool>::Unregister(EventData::MAIN_UpdateGold, OnUpdateGold);

    screen->CloseUI();
    RestartAt(Start + 3 * 3600); // past midnight: day 2, a gun
    screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(ClaimLabel(*screen), "Claim Day 2");
}

TEST_F(SignInUITest, DayTwoAfterMidnightGrantsTheFamasSkinThatANewSaveDoesNotOwn) {
    ASSERT_FALSE(Owns(FPSShooterWeaponType::Famas_Skin2));
    Open()->normalBtn->onClick.Invoke();
    RestartAt(Start + 3 * 3600); // past midnight
    engine::Ref<SignInUI> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->state.claimedToday);
    // Day 2 sits at index 1. Its count text is kept from before the claim, because the claim must
    // leave it as it was.
    const std::string countBefore = screen->items[1]->countTxt->text();
    screen->normalBtn->onClick.Invoke();
    EXPECT_TRUE(Owns(FPSShooterWeaponType::Famas_Skin2));
    EXPECT_EQ(screen->items[1]->countTxt->text(), countBefore) << "a gun day shows no count";
}

TEST_F(SignInUITest, AMissedDayContinuesWithTheNextDayAndDaySevenEndsTheTrack) {
    Open()->normalBtn->onClick.Invoke();
    RestartAt(Start + 3 * Day); // two days missed
    engine::Ref<SignInUI> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->state.next->ID, 2) << "missed days are not lost, the track waits";

    for (int32_t day = 2; day <= 7; ++day) {
        // Each pass lands one day after the last: day 2 is claimed at Start + 4 days and day 7 at
        // Start + 9 days, so every claim has its own midnight behind it.
        RestartAt(Start + (day + 2) * Day);
        Open()->normalBtn->onClick.Invoke();
    }
    EXPECT_EQ(Saved().signInRewardProgress, 7);
    EXPECT_TRUE(Owns(FPSShooterWeaponType::Gatlin));

    // Eleven days after the last claim the flag is still true, so it also stands for a finished
    // track, and a press must leave gold and progress alone.
    RestartAt(Start + 20 * Day);
    screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->state.claimedToday) << "after day 7 nothing more is offered";
    const int32_t gold = Saved().playerGold;
    screen->normalBtn->onClick.Invoke();
    EXPECT_EQ(Saved().playerGold, gold);
    EXPECT_EQ(Saved().signInRewardProgress, 7);
}

} // namespace
} // namespace game::testing_boot
