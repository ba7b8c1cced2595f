#include "services/ads/AdManager.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/system/Application.h"
#include "platform/publisher/AndroidBuild.h"
#include "platform/publisher/KitStandIn.h"
#include "services/ads/QuorAdsProvider.h"
#include "services/device/Blacklist.h"
#include "services/quorrel/Daemon.h"
#include "services/quorrel/QuorrelProxy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

using game::AdManager;
using game::LogAdType;

// The whole path on the kit stand-in: the kit's thread raises its callbacks, the dispatcher
// hands them to the provider one per frame, the provider calls the caller back.
class AdFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/ad-flow-XXXXXX";
        folder = mkdtemp(pattern);
        engine::Application::SetPersistentDataPath(folder);
        engine::Application::SetIsEditor(false);
        // Takes the name from the field, so a test that needs another device changes the field and
        // calls SetUp again.
        publisher::AndroidBuild::SetDEVICE(device);
        game::Blacklist::ResetDevice();
        // Provider switches such as rewardedAdEnable are static and outlive a test; the black-list
        // test counts on finding them off.
        game::QuorAdsProvider::ResetProcessState();
        game::Daemon::ClearQueue();
        // Short delays keep the tests quick. StartKit hands these values to the kit, so a test
        // changes them before calling it.
        settings.networkInitSeconds = 0;
        settings.loadSeconds = 0;
        settings.retrySeconds = 0.05;
        settings.showSeconds = 0.05;
    }
    void TearDown() override {
        if (AdManager::Instance()) {
            // The manager goes first, while the invoker and the kit are still installed, and at
            // once instead of at the end of a frame.
            engine::Object::DestroyImmediate(AdManager::Instance()->gameObject());
        }
        game::Daemon::ClearQueue();
        game::QuorrelProxy::SetInvoker(nullptr);
        publisher::InvokerKt::Install(nullptr);
        publisher::AndroidBuild::SetDEVICE("standin");
        game::Blacklist::ResetDevice();
        std::filesystem::remove_all(folder);
    }
    // The kit is installed before the proxy starts, and the manager comes last. Returns without
    // waiting for the kit to be ready, so tests first run frames until IsInitialized or a loaded
    // state.
    void StartKit() {
        kit = std::make_shared<publisher::KitStandIn>(settings);
        publisher::InvokerKt::Install(kit);
        game::QuorrelProxy::SetInvoker(nullptr);
        game::QuorrelProxy::Init();
        AdManager::Init();
    }
    // Runs frames (with real time passing for the kit's thread) until `done`, at most 10 s.
    bool RunUntil(const std::function<bool()>& done) {
        // The limit uses the steady clock because game time may stand still: one test sets the
        // time scale to 0.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            driver.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more, so an outcome from the last frame counts even when the limit has passed.
        // The condition is therefore called many times and must not change anything.
        return done();
    }

    std::string folder;
    std::string device = "standin";
    publisher::KitSettings settings;
    std::shared_ptr<publisher::KitStandIn> kit;
    engine::HeadlessDriver driver;
};

TEST_F(AdFlowTest, ARewardedAdvertisementPaysItsRewardThenCloses) {
    settings.rewardType = "gold";
    settings.rewardAmount = 3;
    StartKit();
    ASSERT_TRUE(
        RunUntil([] { return AdManager::IsInitialized() && AdManager::Instance()->HasLoadedRewardedAd(); }));
    // Nothing has been shown yet, so this is the provider's starting stamp, which lies
    // InitialAdAgeSeconds in the past. A show replaces it with the current game time, so the stamp
    // jumps by that age plus the time played since.
    const float before = AdManager::GetLastPlayAdTime();
    EXPECT_FLOAT_EQ(before, AdManager::Instance()->adProvider->LastPlayAdTimeStemp());
    driver.RunFrames(10);
    std::vector<std::string> outcome;
    AdManager::Instance()->LoadAndShowRewardedAd([&outcome] { outcome.push_back("closed"); },
                                                 [&outcome](const std::string& type, int32_t amount) {
                                                     outcome.push_back(type + " " + std::to_string(amount));
                                                 },
                                                 3.0f, LogAdType::PropRewardAd);
    ASSERT_TRUE(RunUntil([&outcome] { return outcome.size() == 2; }));
    // The order counts as well: the reward has to reach the caller before the close.
    EXPECT_EQ(outcome, (std::vector<std::string>{"gold 3", "closed"}));
    EXPECT_GT(AdManager::GetLastPlayAdTime(), before + 150.0f); // the show's game time, not the start's
}

TEST_F(AdFlowTest, ARefusedRewardedAdvertisementGivesOnlyTheCloseAfterItsTimeOut) {
    settings.rewardedAvailable = false;
    StartKit();
    // Waits only for the kit to start, since with rewardedAvailable off there is no loaded
    // advertisement to wait for.
    ASSERT_TRUE(RunUntil([] { return AdManager::IsInitialized(); }));
    bool closed = false;
    bool rewarded = false;
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    engine::Time::SetTimeScale(0.0f); // the wait runs on real time
    AdManager::Instance()->LoadAndShowRewardedAd(
        [&closed] { closed = true; }, [&rewarded](const std::string&, int32_t) { rewarded = true; }, 0.5f,
        LogAdType::ClipRewardAd);
    ASSERT_TRUE(RunUntil([&closed] { return closed; }));
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(rewarded);
    EXPECT_GE(engine::Time::realtimeSinceStartupAsDouble() - start, 0.5);
}

TEST_F(AdFlowTest, AnInterstitialReportsWhetherItWasShown) {
    StartKit();
    // The instance can be used right after StartKit, before the kit is ready; its state is simply
    // not Loaded yet.
    ASSERT_TRUE(
        RunUntil([] { return AdManager::Instance()->interstitialAdState() == game::AdState::Loaded; }));
    std::vector<bool> ends;
    AdManager::Instance()->ShowInterstitialAd(LogAdType::LevelEndAd,
                                              [&ends](bool shown) { ends.push_back(shown); });
    ASSERT_TRUE(RunUntil([&ends] { return !ends.empty(); }));
    EXPECT_EQ(ends, std::vector<bool>{true});
    settings.failToShow = true;
    // The kit is already running, so the changed settings are handed over again. Loading still
    // works and only the show fails, which the caller sees as false.
    kit->SetSettings(settings);
    // The test asks for no new load: after the first show the state has to come back to Loaded by
    // itself.
    ASSERT_TRUE(
        RunUntil([] { return AdManager::Instance()->interstitialAdState() == game::AdState::Loaded; }));
    AdManager::Instance()->ShowInterstitialAd(LogAdType::LevelEndAd,
                                              [&ends](bool shown) { ends.push_back(shown); });
    ASSERT_TRUE(RunUntil([&ends] { return ends.size() == 2; }));
    EXPECT_EQ(ends, (std::vector<bool>{true, false}));
}

TEST_F(AdFlowTest, BannerRequestsWaitForTheKitAndStartHidden) {
    // The delay of 0.2 s leaves time to check the manager's answers before the kit is ready.
    settings.networkInitSeconds = 0.2;
    StartKit();
    AdManager::SetBannerAdVisibled(false);
    EXPECT_FALSE(AdManager::IsInitialized());
    EXPECT_EQ(AdManager::GetLastPlayAdTime(), 0.0f);
    ASSERT_TRUE(RunUntil([] { return AdManager::IsInitialized(); }));
    // Goes straight to the kit, because the manager would refuse to show a banner here, as the
    // last check confirms.
    kit->showBanner();
    EXPECT_TRUE(kit->isBannerVisible());
    AdManager::SetBannerAdVisibled(false); // hiding is never refused
    EXPECT_FALSE(kit->isBannerVisible());
    AdManager::SetBannerAdVisibled(true); // no saved level yet: below the banner level
    EXPECT_FALSE(kit->isBannerVisible());
}

TEST_F(AdFlowTest, ABlackListedDeviceClosesEveryRequestAtOnceWithoutAReward) {
    device = "fiji";
    // The test framework has already run SetUp with the default device. The second run passes the
    // new name on before StartKit creates the manager.
    SetUp();
    StartKit();
    ASSERT_FALSE(AdManager::Instance()->adEnable);
    bool interstitialClosed = false;
    AdManager::Instance()->ShowInterstitialAd(LogAdType::LevelStartAd,
                                              [&interstitialClosed](bool) { interstitialClosed = true; });
    // No frame runs between the request and this check, so the callback has to come from inside
    // the call itself. The same holds for the rewarded request below.
    EXPECT_TRUE(interstitialClosed);
    bool closed = false;
    bool rewarded = false;
    AdManager::Instance()->LoadAndShowRewardedAd(
        [&closed] { closed = true; }, [&rewarded](const std::string&, int32_t) { rewarded = true; }, 3.0f,
        LogAdType::GetGold);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(game::QuorAdsProvider::rewardedAdEnable); // no service switched on
}

TEST_F(AdFlowTest, ASecondProviderDoesNotSwitchTheServicesOnAgain) {
    StartKit();
    ASSERT_TRUE(game::QuorAdsProvider::rewardedAdEnable);
    // Made directly, next to the one AdManager holds. No frame runs before the checks, so time()
    // has not moved and the stamp can be compared exactly.
    game::QuorAdsProvider second;
    EXPECT_TRUE(game::QuorAdsProvider::interstitialAdEnable);
    EXPECT_EQ(second.LastPlayAdTimeStemp(),
              engine::Time::time() - game::QuorAdsProvider::InitialAdAgeSeconds);
}

} // namespace
