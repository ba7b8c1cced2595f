/*
 * Drives the confirmation pop-up through its entries: the revive offer, gold, props, and a prop
 * bought for gold. An entry can pause the game by setting the time scale to zero, and leaving the
 * pop-up by whatever way the tests take has to set it back to one. The answer reaches the caller
 * through onClose, true for a watched advertisement or a paid price and false for a refusal.
 * WatchAd plays the part of the advertisement kit by raising its events, then drives frames and
 * time until the answer has come through.
 */
#include "ui/battle/popups/RewardAdConfirmUI.h"

#include "data/wallet/IAPHandle.h"
#include "tests/services/popups/AdPopupFixture.h"
#include "ui/battle/FPSUIControl.h"

#include <functional>
#include <string>
#include <vector>

namespace game::testing_fixture {
namespace {

using engine::Time;

// The shipped confirmation pop-up from the opener, on the real advertisement pop-up; the kit
// has a rewarded advertisement ready.
class RewardAdConfirmUITest : public AdPopupTest {
protected:
    RewardAdConfirmUITest() {
        // Set before a test presses play, so that the request finds an advertisement ready.
        kit->answers["isRewardedAdReady"] = true;
        popup = FPSUIControl::Instance()->ShowConfirmUI();
        popup->onClose = [this](bool succ) { results.push_back(succ); };
    }
    void TearDown() override {
        // The purchase test binds the wallet to this fixture's saved game and config, so the
        // binding must end before they are destroyed.
        IAPHandle::Unbind();
        AdPopupTest::TearDown();
    }
    // The advertisement the play button asked for pays out (or not) and closes.
    void WatchAd(bool rewarded) {
        // Gives the request made by the button a frame to go out before the events arrive.
        driver.RunFrames(1);
        // The reward has to come before the dismissal, since the dismissal ends the advertisement;
        // a dismissal without a reward counts as not watched.
        if (rewarded) {
            EventAgent::TriggerRewardedAdEarnedReward("net", "place", "gold", 1);
        }
        EventAgent::TriggerRewardedAdDismissed("net", "place");
        // The events are handed on through the daemon's queue, so as many frames are driven as
        // there are entries waiting.
        driver.RunFrames(static_cast<int64_t>(Daemon::QueuedCount()));
        driver.RunSeconds(1.2);
    }

    engine::Ref<RewardAdConfirmUI> popup;
    std::vector<bool> results;
};

TEST_F(RewardAdConfirmUITest, TheReviveOfferCountsNineToZeroInRealTimeWhilePausedAndClosesRefused) {
    // The argument true pauses the game, so the countdown below cannot be running on game time.
    popup->ContinueGame(true);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(popup->iconRoot->activeSelf());
    EXPECT_TRUE(popup->countDownRoot->activeSelf());
    // The number is read once at the start and then after each of ten seconds. It still reads 9
    // after the first second, then drops by one a second and reaches 0 on the tenth, which makes
    // eleven readings.
    std::vector<int32_t> shown{popup->countDownShown()};
    for (int second = 1; second <= 10; ++second) {
        driver.RunSeconds(1.0);
        shown.push_back(popup->countDownShown());
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    // One refusal and no more: running out must answer once, just as pressing close does.
    EXPECT_EQ(results, std::vector<bool>{false}) << "the countdown ran out: refused";
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(IsOut(*popup)) << "back in its pool";
    EXPECT_EQ(screens.closed, std::vector<std::string>{"RewardAdConfirmUI"});
}

TEST_F(RewardAdConfirmUITest, PlayDuringTheCountdownStopsItAndAWatchedAdvertisementAnswersTrue) {
    popup->ContinueGame(true);
    driver.RunSeconds(3.0);
    popup->playAdBtn->onClick.Invoke();
    // After three seconds the number is 7. Had the press not stopped the countdown, the four
    // seconds driven next would bring it down to 3.
    const int32_t stopped = popup->countDownShown();
    // While the advertisement is being fetched, the loading icon takes the place of the
    // advertisement icon.
    EXPECT_TRUE(popup->loadIcon->activeSelf());
    EXPECT_FALSE(popup->adIcon->activeSelf());
    driver.RunSeconds(4.0);
    EXPECT_EQ(popup->countDownShown(), stopped) << "the number stays";
    EXPECT_TRUE(results.empty());
    WatchAd(true);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"REWARD_AD_COUNT KillReviveRewardAd True"});
}

TEST_F(RewardAdConfirmUITest, APausedOfferRestoresTheTimeScaleOnEveryWayOut) {
    struct Row {
        const char* name;
        std::function<void()> leave;
        std::vector<bool> answers;
    };
    // The actions reach the pop-up through the fixture's member when they run, so they act on the
    // one opened for their row and not on the one from the constructor.
    const Row rows[] = {
        {"close button", [this] { popup->closeBtn->onClick.Invoke(); }, {false}},
        {"advertisement watched",
         [this] {
             popup->playAdBtn->onClick.Invoke();
             WatchAd(true);
         },
         {true}},
        {"advertisement not watched",
         [this] {
             popup->playAdBtn->onClick.Invoke();
             WatchAd(false);
         },
         {false}},
        {"taken away (nobody waits any more)", [this] { popup->gameObject()->SetActive(false); }, {}},
    };
    // The four exits share one rule, time back at one, but differ in the answer. Deactivating the
    // object answers nothing, so its expected list is empty.
    for (const Row& row : rows) {
        results.clear();
        // The previous row sent its pop-up away, so a new one is requested and its callback set
        // again.
        popup = FPSUIControl::Instance()->ShowConfirmUI();
        popup->onClose = [this](bool succ) { results.push_back(succ); };
        popup->GetProps(FPSPropType::Grenade, 2, LogAdType::PropRewardAd, true);
        EXPECT_EQ(Time::timeScale(), 0.0f) << row.name;
        row.leave();
        EXPECT_EQ(results, row.answers) << row.name;
        EXPECT_EQ(Time::timeScale(), 1.0f) << row.name;
    }
}

TEST_F(RewardAdConfirmUITest, EachEntryShowsItsIconAndCount) {
    struct Row {
        const char* name;
        std::function<void(RewardAdConfirmUI&)> open;
        std::string sprite;
        float scale;
        std::string count;
    };
    const Row rows[] = {
        {"gold", [](RewardAdConfirmUI& p) { p.GetGold(1200, false); }, "Gold", 0.8f, "+1200"},
        {"grenade",
         [](RewardAdConfirmUI& p) { p.GetProps(FPSPropType::Grenade, 2, LogAdType::PropRewardAd, false); },
         "Grenade", 0.4f, "+2"},
        {"cartridge at full size",
         [](RewardAdConfirmUI& p) { p.GetProps(FPSPropType::Cartridge, 1, LogAdType::ClipRewardAd, false); },
         "Cartridge", 1.0f, "+1"},
        {"a prop with no icon of its own takes the first",
         [](RewardAdConfirmUI& p) { p.GetProps(FPSPropType::Boots, 3, LogAdType::PropRewardAd, false); },
         "Grenade", 0.4f, "+3"},
    };
    // The same pop-up takes the entries one after another without closing, so sprite, scale and
    // count must be overwritten by each entry and not merely set the first time.
    for (const Row& row : rows) {
        row.open(*popup);
        EXPECT_TRUE(popup->iconRoot->activeSelf()) << row.name;
        EXPECT_FALSE(popup->countDownRoot->activeSelf()) << row.name;
        EXPECT_EQ(popup->icon->spriteName(), row.sprite) << row.name;
        EXPECT_FLOAT_EQ(popup->icon->transform()->localScale().x, row.scale) << row.name;
        EXPECT_EQ(popup->count->text(), row.count) << row.name;
        EXPECT_EQ(Time::timeScale(), 1.0f) << row.name << ": not paused";
    }
}

TEST_F(RewardAdConfirmUITest, BuyingAPropForGoldSpendsAndSavesItOrRefusesWithATip) {
    // Paying goes through the wallet, which works on this test's saved game.
    IAPHandle::Bind(&localData, &config, {});
    struct Row {
        const char* name;
        int32_t gold;
        bool answer;
        int32_t goldAfter;
    };
    // The price is 1000: 1500 leaves 500, while 999 is one short and stays untouched.
    const Row rows[] = {{"enough", 1500, true, 500}, {"one short", 999, false, 999}};
    for (const Row& row : rows) {
        results.clear();
        screens.Clear();
        localData.playerGold = row.gold;
        popup = FPSUIControl::Instance()->ShowConfirmUI();
        popup->onClose = [this](bool succ) { results.push_back(succ); };
        popup->UseGoldBuyProp(1000, FPSPropType::Grenade, false);
        EXPECT_EQ(popup->costTxt->text(), "1,000") << row.name;
        EXPECT_TRUE(popup->costGoldBtnRoot->activeSelf()) << row.name;
        EXPECT_FALSE(popup->adBtnRoot->activeSelf()) << row.name;
        // With a gold price set, the button that otherwise plays the advertisement makes the
        // purchase.
        popup->playAdBtn->onClick.Invoke();
        EXPECT_EQ(results, std::vector<bool>{row.answer}) << row.name;
        EXPECT_EQ(localData.playerGold, row.goldAfter) << row.name;
        if (row.answer) {
            // Reads the store itself rather than the object in memory. The fallback of -1 tells a
            // value that was not written from a real balance.
            EXPECT_EQ(store.Load<int32_t>(std::string(LocalData::ZQ_PlayerGold), -1), row.goldAfter)
                << row.name << ": spent and saved at once";
        }
        // A refusal shows one tip to explain itself, and a successful purchase shows none.
        EXPECT_EQ(Tips().size(), row.answer ? 0u : 1u) << row.name;
    }
}

} // namespace
} // namespace game::testing_fixture
