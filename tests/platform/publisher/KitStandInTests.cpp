#include "platform/publisher/KitStandIn.h"

#include "platform/engine/system/Application.h"
#include "tests/platform/publisher/RecordingAppProxy.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using publisher::KitSettings;
using publisher::KitStandIn;
using testing_support::RecordingAppProxy;
using Names = std::vector<std::string>;

// Fast timings, a fresh writable data folder per test.
class KitStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/kit-standin-XXXXXX";
        folder = mkdtemp(pattern);
        // The data path is global to the process, so the old one is kept for TearDown to put back.
        previousFolder = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(folder);
        // Zero delays for start-up and loading keep the tests quick; a show still takes 20 ms,
        // which leaves it a moment in which no ad is ready.
        settings.networkInitSeconds = 0;
        settings.loadSeconds = 0;
        settings.retrySeconds = 0.05;
        settings.showSeconds = 0.02;
    }
    // The path is restored before the folder is deleted, so it never names a folder that is gone.
    void TearDown() override {
        engine::Application::SetPersistentDataPath(previousFolder);
        std::filesystem::remove_all(folder);
    }

    // Initialises the kit and waits for the start-up reports (attribution, network, user id, remote
    // settings).
    void Start(KitStandIn& kit) {
        // A failed ASSERT here ends only this helper, not the test that called it.
        kit.initQuorrel(publisher::AndroidPlayer::currentActivity(), {}, proxy);
        ASSERT_TRUE(proxy->WaitFor(4));
    }

    std::string folder;
    std::string previousFolder;
    KitSettings settings;
    // Shared with the kit, so it stays valid while the kit's thread may still call it.
    std::shared_ptr<RecordingAppProxy> proxy = std::make_shared<RecordingAppProxy>();
};

TEST_F(KitStandInTest, InitialisationReportsOnTheKitsOwnThread) {
    settings.remoteConfig = "{\"a\":1}";
    KitStandIn kit(settings);
    Start(kit);
    // Copied after the four reports have come; index 3 is the remote settings report, which
    // carries the configured text unchanged.
    const auto calls = proxy->Calls();
    EXPECT_EQ(proxy->Names(), (Names{"triggerMediaSourceTracked", "triggerNetworkInitialized",
                                     "triggerUserIdAvailable", "triggerRemoteConfigFetched"}));
    EXPECT_EQ(calls[3].text, "triggerRemoteConfigFetched({\"a\":1})");
    for (const auto& call : calls) {
        EXPECT_NE(call.thread, std::this_thread::get_id()) << call.text;
    }
}

TEST_F(KitStandInTest, AFormatEnabledBeforeInitialisationLoadsOnceTheKitIsUp) {
    KitStandIn kit(settings);
    // Enabling is remembered but loads nothing yet; the load report is the fifth callback, after
    // the four of the start-up.
    kit.setRewardedAdEnable();
    EXPECT_FALSE(kit.isRewardedAdReady());
    Start(kit);
    ASSERT_TRUE(proxy->WaitFor(5));
    EXPECT_EQ(proxy->Names().back(), "triggerRewardedAdLoaded");
    EXPECT_TRUE(kit.isRewardedAdReady());
}

TEST_F(KitStandInTest, ARewardedShowRaisesShowedRewardAndDismissedThenLoadsTheNext) {
    settings.rewardType = "gold";
    settings.rewardAmount = 5;
    KitStandIn kit(settings);
    Start(kit);
    kit.setRewardedAdEnable();
    ASSERT_TRUE(proxy->WaitFor(5));
    kit.showRewardedAd();
    // The show uses up the loaded ad at once, before its callbacks are through.
    EXPECT_FALSE(kit.isRewardedAdReady());
    // Four start-up reports, one load and the six callbacks of the show make 11.
    ASSERT_TRUE(proxy->WaitFor(11));
    const auto calls = proxy->Calls();
    const Names names = proxy->Names();
    const Names tail(names.begin() + 5, names.end());
    EXPECT_EQ(tail, (Names{"triggerRewardedAdShowed", "triggerAdImpression", "triggerAdRevenue",
                           "triggerRewardedAdEarnedReward", "triggerRewardedAdDismissed",
                           "triggerRewardedAdLoaded"}));
    // Index 8 is the fourth callback of the show: 5 is showed, 6 impression, 7 revenue, 8 the
    // reward.
    EXPECT_EQ(calls[8].text, "triggerRewardedAdEarnedReward(StandInNetwork,Rewarded,gold,5)");
}

TEST_F(KitStandInTest, ShowOutcomesFollowTheSettings) {
    struct Row {
        const char* name;
        bool available;
        bool failToShow;
        bool rewardEarned;
        Names afterShow;
    };
    const Row rows[] = {
        {"nothing loaded", false, false, true, {"triggerRewardedAdFailedToShow"}},
        {"failure at show", true, true, true, {"triggerRewardedAdFailedToShow"}},
        {"viewer leaves early",
         true,
         false,
         false,
         {"triggerRewardedAdShowed", "triggerAdImpression", "triggerAdRevenue",
          "triggerRewardedAdDismissed"}},
    };
    for (const Row& row : rows) {
        // A new proxy for each row starts the count at zero again. The kit of the row before has
        // been destroyed by then, at the end of its pass.
        proxy = std::make_shared<RecordingAppProxy>();
        settings.rewardedAvailable = row.available;
        settings.failToShow = row.failToShow;
        settings.rewardEarned = row.rewardEarned;
        settings.retrySeconds = 60; // no second load report in the way
        KitStandIn kit(settings);
        Start(kit);
        kit.setRewardedAdEnable();
        // The fifth callback is the load report in each row, whether the load worked or not.
        ASSERT_TRUE(proxy->WaitFor(5)) << row.name;
        kit.showRewardedAd();
        ASSERT_TRUE(proxy->WaitFor(5 + row.afterShow.size())) << row.name;
        // Longer than the 20 ms of a show, so a callback that follows late has time to arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const Names names = proxy->Names();
        Names tail(names.begin() + 5, names.end());
        // Cuts off what comes after the expected callbacks, such as the next load. Taking the
        // minimum keeps a tail that is too short as it is, so it fails the comparison and is not
        // padded with empty names.
        tail.resize(std::min(tail.size(), row.afterShow.size()));
        EXPECT_EQ(tail, row.afterShow) << row.name;
    }
}

TEST_F(KitStandInTest, AnInterstitialShowEndsWithDismissedAndNoReward) {
    KitStandIn kit(settings);
    Start(kit);
    kit.setInterstitialAdEnable();
    ASSERT_TRUE(proxy->WaitFor(5));
    ASSERT_TRUE(kit.isInterstitialAdReady());
    kit.showInterstitialAd();
    // Five callbacks before the show and five from it; having waited for 10 also makes the end
    // iterator below valid.
    ASSERT_TRUE(proxy->WaitFor(10));
    const Names names = proxy->Names();
    const Names tail(names.begin() + 5, names.begin() + 10);
    EXPECT_EQ(tail, (Names{"triggerInterstitialAdShowed", "triggerAdImpression", "triggerAdRevenue",
                           "triggerInterstitialAdDismissed", "triggerInterstitialAdLoaded"}));
}

TEST_F(KitStandInTest, TheBannerShowsOnlyOnceEnabled) {
    KitStandIn kit(settings);
    Start(kit);
    // A show before the enable is dropped, not kept for later, so showBanner is called again
    // below.
    kit.showBanner();
    EXPECT_FALSE(kit.isBannerVisible());
    kit.setBannerEnable();
    ASSERT_TRUE(proxy->WaitFor(5));
    EXPECT_EQ(proxy->Calls()[4].text, "triggerBannerLoaded(StandInNetwork,Banner,320,50)");
    kit.showBanner();
    EXPECT_TRUE(kit.isBannerVisible());
    kit.hideBanner();
    EXPECT_FALSE(kit.isBannerVisible());
}

TEST_F(KitStandInTest, AnalyticsCallsAreAppendedToTheLogInTheWritableFolder) {
    KitStandIn kit(settings);
    // The kit is not started in this test: analytics calls are logged without initialisation.
    kit.logABTesting("102101");
    kit.logEvent("TaskComplete", {{"ID", "3"}, {"Time", "daily"}});
    kit.logEventWithTypes("Typed", {{"n", "1"}}, {{"n", "Int32"}});
    EXPECT_EQ(kit.AnalyticsLogPath(), folder + "/publisher_analytics.log");
    // The kit is still alive here, so each call must have brought its line to the file without
    // waiting for the destructor.
    std::ifstream log(kit.AnalyticsLogPath());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(log, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    // ASSERT and not EXPECT, because the indexing below needs the three lines.
    ASSERT_EQ(lines.size(), 3u);
    // Parsed values are compared, so spacing and the order of object keys do not matter; the
    // parameters are arrays of pairs, whose order does count.
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"call":"logABTesting","args":["102101"]})"));
    EXPECT_EQ(lines[1], nlohmann::json::parse(
                            R"({"call":"logEvent","args":["TaskComplete",[["ID","3"],["Time","daily"]]]})"));
    EXPECT_EQ(lines[2]["call"], "logEventWithTypes");
}

TEST_F(KitStandInTest, CallsBeforeInitialisationRaiseNothingAndDoNotCrash) {
    KitStandIn kit(settings);
    kit.showRewardedAd();
    kit.showInterstitialAd();
    kit.showOpenAd();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // The proxy was never handed to the kit, so the queue is checked as well as the proxy.
    EXPECT_EQ(kit.PendingCallbackCount(), 0u);
    EXPECT_TRUE(proxy->Calls().empty());
}

} // namespace
