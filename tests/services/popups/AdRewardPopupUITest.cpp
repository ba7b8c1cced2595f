/*
 * Drives the rewarded-advertisement pop-up through whole runs and checks the answer it gives, the
 * time scale, the tips, the logged events and its return to the pool. A run starts with
 * LoadAndPlayAd, asks the kit in its first frame, receives the reward and the close as queued
 * callbacks, then waits out a delay before calling onPlayAdResult. The fixture collects those
 * calls in `results`, so the vector shows both what was answered and how often. Reward and Dismiss
 * only queue their event; frames must run before the pop-up sees it.
 */
#include "services/popups/AdRewardPopupUI.h"

#include "core/language/MultiLanguage.h"
#include "tests/services/popups/AdPopupFixture.h"

namespace game::testing_fixture {
namespace {

using engine::Time;

class AdRewardPopupUITest : public AdPopupTest {
protected:
    AdRewardPopupUITest() {
        // Without a loaded advertisement the run is refused in its first step, so the kit must say
        // yes before a test calls Start.
        kit->answers["isRewardedAdReady"] = true;
        popup = Spawn<AdRewardPopupUI>();
        popup->onPlayAdResult = [this](bool succ) { results.push_back(succ); };
    }
    // Starts a run and lets its first step ask the kit.
    void Start(bool showLoading, bool pauseGame) {
        popup->LoadAndPlayAd(LogAdType::PropRewardAd, showLoading, pauseGame);
        driver.RunFrames(1);
    }
    static void Reward() { EventAgent::TriggerRewardedAdEarnedReward("net", "place", "gold", 1); }
    static void Dismiss() { EventAgent::TriggerRewardedAdDismissed("net", "place"); }
    // Runs the frames that hand the queued kit callbacks over.
    void Deliver() { driver.RunFrames(static_cast<int64_t>(Daemon::QueuedCount())); }
    bool Answered() const { return !results.empty(); }

    engine::Ref<AdRewardPopupUI> popup;
    std::vector<bool> results;
};

TEST_F(AdRewardPopupUITest, APausedRunThatEarnsTheRewardAnswersTrueOneRealSecondAfterTheClose) {
    Start(true, true);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(popup->loadingImg->enabled());
    EXPECT_EQ(CallCount("showRewardedAd"), 1u);
    Reward();
    Dismiss();
    Deliver();
    // A wait on game time would never end here, because the pause holds the time scale at 0.
    const double seconds = SecondsUntil([this] { return Answered(); });
    EXPECT_NEAR(seconds, AdRewardPopupUI::ResultDelaySeconds, 0.02) << "counted on real time at time scale 0";
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Tips(), std::vector<std::string>{RewardSuccessText});
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"REWARD_AD_COUNT PropRewardAd True"});
    EXPECT_FALSE(IsOut(*popup)) << "back in its pool";
    EXPECT_FALSE(popup->loadingAni->isPlaying());
}

TEST_F(AdRewardPopupUITest, TheLoadingCircleTurnsOnRealTimeWhileTheGameIsPaused) {
    Start(true, true);
    driver.RunSeconds(0.25);
    const engine::AnimationState* clip = (*popup->loadingAni)[AdRewardPopupUI::LoadingClip];
    EXPECT_TRUE(popup->loadingAni->IsPlaying(AdRewardPopupUI::LoadingClip));
    // The clip has advanced by the 0.25 real seconds just run, although game time stood still.
    EXPECT_NEAR(clip->time, 0.25f, 0.03f);
}

TEST_F(AdRewardPopupUITest, OnlyARewardReportedBeforeTheResultCountsAndTheAnswerComesOnce) {
    struct Row {
        const char* name;
        std::vector<double> rewardsAfterClose; // seconds after the close; negative: before it
        bool expected;
    };
    const Row rows[] = {
        {"closed without a reward", {}, false},
        {"rewarded before the close", {-1.0}, true},
        {"rewarded half a second after the close", {0.5}, true},
        {"rewarded twice", {-1.0, 0.2}, true},
        {"rewarded only after the answer", {1.5}, false},
    };
    for (const Row& row : rows) {
        results.clear();
        // Each row takes a pop-up afresh and sets its callback, so its answer lands in the list
        // just cleared.
        popup = Spawn<AdRewardPopupUI>();
        popup->onPlayAdResult = [this](bool succ) { results.push_back(succ); };
        Start(false, true);
        for (double at : row.rewardsAfterClose) {
            // Only the sign counts here: a negative entry is raised before the close, whatever its
            // size.
            if (at < 0.0) {
                Reward();
            }
        }
        Dismiss();
        Deliver();
        double elapsed = 0.0;
        for (double at : row.rewardsAfterClose) {
            if (at >= 0.0) {
                // Entries count from the close while RunSeconds takes a step, so the time already
                // run is subtracted. For {-1.0, 0.2} the first is skipped and the second runs 0.2
                // - 0.0 seconds. Later entries must not be smaller than earlier ones.
                driver.RunSeconds(at - elapsed);
                elapsed = at;
                Reward();
                Deliver();
            }
        }
        // Long enough to pass the result delay in every row. After the 1.5 s reward it also leaves
        // time for a wrong second answer to show up.
        driver.RunSeconds(2.0);
        // Comparing the whole vector checks the value and that there was exactly one answer.
        EXPECT_EQ(results, std::vector<bool>{row.expected}) << row.name;
        EXPECT_EQ(Time::timeScale(), 1.0f) << row.name;
    }
}

TEST_F(AdRewardPopupUITest, ARefusedAdvertisementAnswersFalseInTheFirstStepWithoutWaiting) {
    struct Row {
        const char* name;
        bool loaded;
        bool adEnable;
    };
    const Row rows[] = {
        {"nothing loaded", false, true},
        {"advertising off on this device", true, false},
    };
    for (const Row& row : rows) {
        results.clear();
        // Tips and kit calls from the previous row would otherwise be counted again in this one.
        screens.Clear();
        kit->calls.clear();
        kit->answers["isRewardedAdReady"] = row.loaded;
        AdManager::Instance()->adEnable = row.adEnable;
        popup = Spawn<AdRewardPopupUI>();
        popup->onPlayAdResult = [this](bool succ) { results.push_back(succ); };
        // Start runs a single frame, so an answer found right after it cannot have waited for the
        // result delay. The run asked for a pause, yet the time scale must be 1 again by then.
        Start(true, true);
        EXPECT_EQ(results, std::vector<bool>{false}) << row.name;
        EXPECT_EQ(Time::timeScale(), 1.0f) << row.name;
        EXPECT_EQ(Tips(), std::vector<std::string>{FailedADText}) << row.name;
        EXPECT_EQ(AdEvents(), std::vector<std::string>{"REWARD_AD_COUNT PropRewardAd False"}) << row.name;
        EXPECT_EQ(CallCount("showRewardedAd"), 0u) << row.name;
        EXPECT_FALSE(IsOut(*popup)) << row.name;
    }
}

TEST_F(AdRewardPopupUITest, ARunThatDoesNotPauseLeavesTheTimeScaleAloneAndWaitsInGameTime) {
    Start(false, false);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(popup->loadingImg->enabled());
    EXPECT_FALSE(popup->loadingAni->isPlaying());
    Reward();
    Dismiss();
    Deliver();
    // Set only after the close is delivered, so the whole result delay runs at half speed and
    // takes twice its length in real seconds.
    Time::SetTimeScale(0.5f); // slowed by someone else: game time runs at half speed
    const double seconds = SecondsUntil([this] { return Answered(); });
    EXPECT_NEAR(seconds, 2.0 * AdRewardPopupUI::ResultDelaySeconds, 0.03);
    EXPECT_EQ(results, std::vector<bool>{true});
    // A run that did not pause must not write 1 back, or it would undo the slowdown set by other
    // code.
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(AdRewardPopupUITest, AnOpenRunSaysWhatIsOnScreen) {
    Start(true, false);
    ASSERT_TRUE(popup->titleTxt && popup->noteTxt);
    const MultiLanguage& words = MultiLanguage::Instance();
    EXPECT_EQ(popup->titleTxt->text(), words.GetWord(AdRewardPopupUI::TitleWord));
    EXPECT_EQ(popup->noteTxt->text(), words.GetWord(AdRewardPopupUI::NoteWord));
    // Two failed look-ups could both give an empty text and still compare equal above.
    EXPECT_FALSE(popup->titleTxt->text().empty());
    EXPECT_GT(popup->GetComponent<engine::Image>()->color.a, 0.9f) << "hides the screen under it";
}

TEST_F(AdRewardPopupUITest, TappingThePopupWhileItWaitsShowsTheLoadingTipEachTime) {
    Start(true, true);
    popup->rootBtn->onClick.Invoke();
    popup->rootBtn->onClick.Invoke();
    EXPECT_EQ(Tips(), (std::vector<std::string>{ADLoadingText, ADLoadingText}));
    Dismiss();
    Deliver();
    // The close came without a reward; 1.1 s is enough for the delay to pass and the pop-up to go
    // back to its pool.
    driver.RunSeconds(1.1);
    ASSERT_TRUE(Answered());
    screens.Clear();
    popup->rootBtn->onClick.Invoke();
    EXPECT_TRUE(Tips().empty()) << "the pooled pop-up no longer listens";
}

TEST_F(AdRewardPopupUITest, TheBannerIsHiddenWhileOpenAndShownAgainOnlyWhenItWasShowing) {
    for (bool wasShowing : {true, false}) {
        kit->calls.clear();
        kit->answers["isBannerVisible"] = wasShowing;
        popup = Spawn<AdRewardPopupUI>();
        // Called directly instead of through Start, so that hideBanner is seen to happen inside
        // the call, before any frame runs.
        popup->LoadAndPlayAd(LogAdType::GetGold, false, true);
        EXPECT_EQ(CallCount("hideBanner"), 1u) << wasShowing;
        driver.RunFrames(1);
        EXPECT_EQ(CallCount("showBanner"), 0u) << "not while open";
        Dismiss();
        // Covers both the frame that delivers the queued close and the result delay after it.
        driver.RunSeconds(1.2);
        ASSERT_FALSE(popup->isRunning());
        EXPECT_EQ(CallCount("showBanner"), wasShowing ? 1u : 0u) << wasShowing;
    }
}

TEST_F(AdRewardPopupUITest, APopupTakenAwayMidRunStillAnswersAndUnpausesTheGame) {
    Start(true, true);
    ASSERT_EQ(Time::timeScale(), 0.0f);
    // Disposing of the pool destroys the pop-up while its run is still waiting for the kit. The
    // run can no longer finish by itself, so the answer and the time scale have to be settled on
    // destruction.
    PoolManager::DisposePool(engine::Resources::Load<engine::GameObject>(AdRewardPopupUI::TemplatePath));
    driver.RunFrames(1); // destroyed at the end of the frame
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Dismiss();
    driver.RunSeconds(1.5);
    EXPECT_EQ(results, std::vector<bool>{false}) << "the kit's late close changes nothing";
}

} // namespace
} // namespace game::testing_fixture
