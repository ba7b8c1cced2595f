// The advertisement openers on the real pop-ups, advertising manager and provider.

#include "ui/battle/FPSUIControlStandIn.h"

#include "flow/boot/Global.h"
#include "platform/engine/system/Log.h"
#include "services/AdDebugSetting.h"
#include "services/popups/AdInterstitialPopupUI.h"
#include "tests/services/popups/AdPopupFixture.h"

#include <vector>

namespace game::testing_fixture {
namespace {

using engine::Time;

// The saved game of the fixture is the one the opener reads; an interstitial is ready.
class InterstitialOpenerTest : public AdPopupTest {
protected:
    InterstitialOpenerTest() {
        Global::UseSavedGame(&localData);
        kit->answers["isInterstitialAdReady"] = true;
    }
    // The destructor drops Global's pointer before localData goes: localData belongs to a base
    // class, and base members are destroyed after this body has run. The editor flag is put back
    // as well, because the last row of the level test leaves it set.
    ~InterstitialOpenerTest() override {
        Global::UseSavedGame(nullptr);
        engine::Application::SetIsEditor(false);
    }

    // The search result is filtered through IsOut, so a pop-up that has gone back to its pool does
    // not count as open.
    static std::vector<engine::Ref<AdInterstitialPopupUI>> PopupsOut() {
        std::vector<engine::Ref<AdInterstitialPopupUI>> out;
        for (const auto& popup : engine::Object::FindObjectsOfType<AdInterstitialPopupUI>()) {
            if (IsOut(*popup)) {
                out.push_back(popup);
            }
        }
        return out;
    }
    // The callback counts its calls instead of setting a flag, so a second answer would show up as
    // 2. It captures this, so it must not run after the fixture is gone.
    void Ask(LogAdType type, bool isPause) {
        FPSUIControlStandIn::TryShowInterstitialAd(
            type, [this] { ++ends; }, isPause);
    }

    int ends = 0;
};

TEST_F(InterstitialOpenerTest, ThePopUpOpensOnlyAboveLevelTwoAndNeverInTheEditor) {
    struct Row {
        const char* name;
        int32_t level;
        bool editor;
        bool shown;
    };
    // Levels 2 and 3 sit on both sides of the limit: 2 is refused and 3 is the lowest level that
    // opens. The third row uses level 9, which would pass by level alone, so its refusal can come
    // from the editor flag.
    const Row rows[] = {
        {"level 2", 2, false, false}, {"level 3", 3, false, true}, {"editor at level 9", 9, true, false}};
    for (const Row& row : rows) {
        // The rows share one fixture, so the recorded screens and the count restart here;
        // otherwise the asks of row two would read 2 instead of 1.
        screens.Clear();
        ends = 0;
        localData.currLevel = row.level;
        engine::Application::SetIsEditor(row.editor);
        Ask(LogAdType::LevelStartAd, false);
        EXPECT_EQ(screens.InterstitialCount(), row.shown ? 1 : 0) << row.name;
        EXPECT_EQ(screens.interstitialAsks, 1) << row.name;
        EXPECT_EQ(PopupsOut().size(), row.shown ? 1u : 0u) << row.name;
        EXPECT_EQ(ends, row.shown ? 0 : 1) << row.name << ": refused at once, else when the run ends";
        if (row.shown) {
            driver.RunFrames(1);
            EventAgent::TriggerInterstitialAdDismissed("net", "place");
            // The frame count is read from Daemon's queue after the dismissal, one frame for each
            // entry waiting at that moment, and the answer is checked once they have run.
            driver.RunFrames(static_cast<int64_t>(Daemon::QueuedCount()));
            EXPECT_EQ(ends, 1) << row.name;
            EXPECT_TRUE(PopupsOut().empty()) << row.name << ": back in its pool";
        }
    }
}

TEST_F(InterstitialOpenerTest, TheOpenedPopUpShowsTheReasonAndPausesWhenAsked) {
    localData.currLevel = 5;
    Ask(LogAdType::MatchStartAd, true);
    ASSERT_EQ(PopupsOut().size(), 1u);
    engine::Ref<AdInterstitialPopupUI> popup = PopupsOut().front();
    EXPECT_EQ(popup->logType, LogAdType::MatchStartAd);
    EXPECT_EQ(screens.opened, std::vector<std::string>{"AdInterstitialPopupUI MatchStartAd"});
    driver.RunFrames(1);
    EXPECT_EQ(CallCount("showInterstitialAd"), 1u);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "paused while it is open";
    EventAgent::TriggerInterstitialAdShowed("net", "place");
    EventAgent::TriggerInterstitialAdDismissed("net", "place");
    driver.RunFrames(static_cast<int64_t>(Daemon::QueuedCount()));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"INTERSTITIAL_AD_COUNT MatchStartAd True"});
}

TEST_F(InterstitialOpenerTest, AMissingPopUpTemplateIsLoggedAndTheCallerAnsweredAtOnce) {
    engine::Resources::ClearRegistry();
    // Level 5 passes the level check, so the refusal comes from the emptied template registry.
    localData.currLevel = 5;
    engine::LogCapture log;
    Ask(LogAdType::LevelEndAd, false);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(screens.InterstitialCount(), 0);
    EXPECT_TRUE(log.Contains("no template \"UI/GlobalInterAdPrefab\""));
}

class RewardOpenerTest : public AdPopupTest {
protected:
    RewardOpenerTest() { kit->answers["isRewardedAdReady"] = true; }
    // Both settings are static and would reach the next test, so they are switched off here even
    // when a check failed midway.
    void TearDown() override {
        AdDebugSetting::SetEnabled(false);
        engine::Application::SetIsEditor(false);
        AdPopupTest::TearDown();
    }
    void Ask() {
        FPSUIControlStandIn::TryShowRewardAd(
            LogAdType::PropRewardAd, [this](bool earned) { results.push_back(earned); }, false, false);
    }
    // Holds each answer in order, so comparing with a one-element list checks both the value and
    // that it came once.
    std::vector<bool> results;
};

TEST_F(RewardOpenerTest, TheRewardedPopUpRunsAndAnswersWithTheKitsResult) {
    Ask();
    EXPECT_EQ(screens.opened, std::vector<std::string>{"AdRewardPopupUI PropRewardAd"});
    driver.RunFrames(1);
    EXPECT_EQ(CallCount("showRewardedAd"), 1u);
    EventAgent::TriggerRewardedAdEarnedReward("net", "place", "gold", 1);
    EventAgent::TriggerRewardedAdDismissed("net", "place");
    driver.RunSeconds(1.5);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(RewardOpenerTest, TheEditorGrantsWithoutAnAdvertisementOnlyWithTheDebugSetting) {
    engine::Application::SetIsEditor(true);
    Ask();
    EXPECT_TRUE(results.empty()) << "debug setting off: the pop-up runs as on a device";
    EXPECT_EQ(screens.opened.size(), 1u);

    // Clearing forgets the recorded opening, but the first request is still unanswered; the single
    // true below therefore belongs to the second request.
    screens.Clear();
    AdDebugSetting::SetEnabled(true);
    Ask();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(screens.opened.empty()) << "granted at once, nothing shown";
}

TEST_F(RewardOpenerTest, AMissingPopUpTemplateIsLoggedAndAnswersFalse) {
    engine::Resources::ClearRegistry();
    engine::LogCapture log;
    Ask();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("no template \"UI/GlobalAdRewardPrefab\""));
}

} // namespace
} // namespace game::testing_fixture
