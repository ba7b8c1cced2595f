/*
 * Follows an interstitial run from PlayAd to its end callback against a recording kit. Start
 * spawns the pop-up and runs the one frame in which it asks the kit; the test then raises kit
 * events, and Deliver runs enough frames to empty their queue. The tests check that a run ends
 * exactly once, restores the time scale and logs an event only for an outcome the kit reported.
 */
#include "services/popups/AdInterstitialPopupUI.h"

#include "tests/services/popups/AdPopupFixture.h"

namespace game::testing_fixture {
namespace {

using engine::Time;

class AdInterstitialPopupUITest : public AdPopupTest {
protected:
    // Ready is the default for these tests; one that needs another answer must set it before
    // Start, as the kit is asked in the first frame.
    AdInterstitialPopupUITest() { kit->answers["isInterstitialAdReady"] = true; }
    // Starts a run and lets its first step ask the kit.
    engine::Ref<AdInterstitialPopupUI> Start(bool pauseGame) {
        engine::Ref<AdInterstitialPopupUI> popup = Spawn<AdInterstitialPopupUI>();
        popup->PlayAd(
            LogAdType::LevelEndAd, [this] { ++ends; }, pauseGame);
        EXPECT_EQ(ends, 0) << "nothing happens before the next frame";
        driver.RunFrames(1);
        return popup;
    }
    // One queued event is handled per frame, so an advertisement that is shown and then dismissed
    // needs two frames.
    void Deliver() { driver.RunFrames(static_cast<int64_t>(Daemon::QueuedCount())); }

    int ends = 0;
};

TEST_F(AdInterstitialPopupUITest, TheAnalyticsEventCarriesTheOutcomeTheKitReports) {
    struct Row {
        const char* name;
        bool failsToShow;
        const char* event;
    };
    const Row rows[] = {
        {"shown to its end", false, "INTERSTITIAL_AD_COUNT LevelEndAd True"},
        {"failed to show", true, "INTERSTITIAL_AD_COUNT LevelEndAd False"},
    };
    for (const Row& row : rows) {
        ends = 0;
        // The count events and call counts are read from this list, so the previous row's calls
        // must go first.
        kit->calls.clear();
        engine::Ref<AdInterstitialPopupUI> popup = Start(true);
        EXPECT_EQ(CallCount("showInterstitialAd"), 1u) << row.name;
        EXPECT_TRUE(popup->uiRoot->activeSelf()) << row.name;
        EXPECT_EQ(Time::timeScale(), 0.0f) << row.name;
        EXPECT_TRUE(AdEvents().empty()) << "nothing is logged before the kit reports: " << row.name;
        if (row.failsToShow) {
            EventAgent::TriggerInterstitialAdFailedToShow("net", "place", "no fill");
        } else {
            EventAgent::TriggerInterstitialAdShowed("net", "place");
            EventAgent::TriggerInterstitialAdDismissed("net", "place");
        }
        Deliver();
        EXPECT_EQ(ends, 1) << row.name;
        EXPECT_EQ(AdEvents(), std::vector<std::string>{row.event}) << row.name;
        EXPECT_EQ(Time::timeScale(), 1.0f) << row.name;
        // A finished pop-up must be back in its pool, not merely hidden.
        EXPECT_FALSE(IsOut(*popup)) << row.name;
    }
}

TEST_F(AdInterstitialPopupUITest, WithNothingLoadedTheEndComesInTheNextFrameWithoutAnEvent) {
    kit->answers["isInterstitialAdReady"] = false;
    engine::Ref<AdInterstitialPopupUI> popup = Start(true);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(CallCount("showInterstitialAd"), 0u);
    EXPECT_TRUE(AdEvents().empty());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(IsOut(*popup));
}

TEST_F(AdInterstitialPopupUITest, ARunThatDoesNotPauseKeepsItsRootHiddenAndTheGameRunning) {
    // Without a pause the run is invisible: it still waits for the kit's report and calls back,
    // but leaves the time scale and loading circle alone.
    engine::Ref<AdInterstitialPopupUI> popup = Start(false);
    EXPECT_FALSE(popup->uiRoot->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(popup->loadAni->isPlaying());
    EventAgent::TriggerInterstitialAdDismissed("net", "place");
    Deliver();
    EXPECT_EQ(ends, 1);
}

TEST_F(AdInterstitialPopupUITest, ThePausedLoadingCircleTurnsOnRealTimeAndTheBannerComesBackAfter) {
    kit->answers["isBannerVisible"] = true;
    engine::Ref<AdInterstitialPopupUI> popup = Start(true);
    EXPECT_EQ(CallCount("hideBanner"), 1u);
    driver.RunSeconds(0.5);
    // The time scale is 0 during the run, so a clip on game time would still stand at 0. The
    // margin allows for time moving in whole frames.
    EXPECT_NEAR((*popup->loadAni)[AdInterstitialPopupUI::LoadingClip]->time, 0.5f, 0.03f);
    EventAgent::TriggerInterstitialAdDismissed("net", "place");
    Deliver();
    EXPECT_EQ(CallCount("showBanner"), 1u);
    EXPECT_FALSE(popup->loadAni->isPlaying());
}

TEST_F(AdInterstitialPopupUITest, APopupTakenAwayMidRunStillEndsOnceAndUnpausesTheGame) {
    Start(true);
    // Disposing of the pool destroys the pop-up while its advertisement is open, so the end has to
    // come from its removal, not from the kit.
    PoolManager::DisposePool(
        engine::Resources::Load<engine::GameObject>(AdInterstitialPopupUI::TemplatePath));
    driver.RunFrames(1); // destroyed at the end of the frame
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The kit may report after the pop-up is gone; ends must stay at 1, since a second callback
    // could grant the follow-up twice.
    EventAgent::TriggerInterstitialAdDismissed("net", "place");
    Deliver();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(AdEvents().empty()) << "the kit's late report belongs to no run";
}

} // namespace
} // namespace game::testing_fixture
