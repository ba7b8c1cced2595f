// The screen opener on the real pop-ups, advertising manager and provider, with the shipped
// template catalogue.

#include "ui/battle/FPSUIControl.h"

#include "data/config/FunctionUnlockDefine.h"
#include "data/global/GlobalData.h"
#include "data/records/FunctionState.h"
#include "flow/boot/Global.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/ui/RectTransform.h"
#include "services/AdDebugSetting.h"
#include "services/popups/AdInterstitialPopupUI.h"
#include "tests/services/popups/AdPopupFixture.h"
#include "ui/battle/pads/CameraFollowTouchPad.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::testing_fixture {
namespace {

using engine::Time;

FPSUIControl& Opener() {
    return *FPSUIControl::Instance();
}

// The saved game of the fixture is the one the opener reads; an interstitial is ready.
class InterstitialOpenerTest : public AdPopupTest {
protected:
    InterstitialOpenerTest() { kit->answers["isInterstitialAdReady"] = true; }
    // The editor flag is static, and the last row of the level test leaves it true, so it is
    // cleared here before the next fixture is built.
    ~InterstitialOpenerTest() override { engine::Application::SetIsEditor(false); }

    // Counts pop-ups that are really out: what the type search finds is narrowed by IsOut, and a
    // finished pop-up drops out once it is back in its pool.
    static std::vector<engine::Ref<AdInterstitialPopupUI>> PopupsOut() {
        std::vector<engine::Ref<AdInterstitialPopupUI>> out;
        for (const auto& popup : engine::Object::FindObjectsOfType<AdInterstitialPopupUI>()) {
            if (IsOut(*popup)) {
                out.push_back(popup);
            }
        }
        return out;
    }
    void Ask(LogAdType type, bool isPause) {
        Opener().TryShowInterstitialAd(
            type, [this] { ++ends; }, isPause);
    }

    int ends = 0;
};

TEST_F(InterstitialOpenerTest, ThePopUpOpensOnlyAboveTheInterstitialLevelAndNeverInTheEditor) {
    struct Row {
        const char* name;
        int32_t level;
        bool editor;
        bool shown;
    };
    // Only the level differs between the first two rows, which puts the limit between 2 and 3. In
    // the third, level 9 is high enough, so the editor flag alone causes the refusal.
    const Row rows[] = {
        {"level 2", 2, false, false}, {"level 3", 3, false, true}, {"editor at level 9", 9, true, false}};
    for (const Row& row : rows) {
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
            // By the end of this frame the pop-up has called the kit, so the dismissal that
            // follows ends an advertisement already under way.
            driver.RunFrames(1);
            EventAgent::TriggerInterstitialAdDismissed("net", "place");
            driver.RunFrames(static_cast<int64_t>(Daemon::QueuedCount()));
            EXPECT_EQ(ends, 1) << row.name;
            EXPECT_TRUE(PopupsOut().empty()) << row.name << ": back in its pool";
            EXPECT_EQ(screens.closed, std::vector<std::string>{"AdInterstitialPopupUI LevelStartAd"})
                << row.name;
        }
    }
}

TEST_F(InterstitialOpenerTest, TheOpenedPopUpShowsTheReasonAndPausesWhenAsked) {
    localData.currLevel = 5;
    Ask(LogAdType::MatchStartAd, true);
    // The assertion stops the test when no pop-up is out, because front() on an empty vector is
    // undefined.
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

TEST_F(InterstitialOpenerTest, AMissingTemplateOrCatalogueIsLoggedAndTheCallerAnsweredAtOnce) {
    // Level 5 clears the level limit, so both refusals below come from the templates. The first
    // block empties the registry while the catalogue still names the path, and the log gives both
    // path and entry. The second also drops the catalogue, and the log can name the entry alone.
    localData.currLevel = 5;
    {
        engine::Resources::ClearRegistry();
        engine::LogCapture log;
        Ask(LogAdType::LevelEndAd, false);
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(log.Contains("no template \"UI/GlobalInterAdPrefab\" (uiAssets.globalInterAdPrefab)"));
    }
    {
        AssetsData::Reset();
        engine::LogCapture log;
        Ask(LogAdType::LevelEndAd, false);
        EXPECT_EQ(ends, 2);
        EXPECT_TRUE(log.Contains("no template catalogue for \"globalInterAdPrefab\""));
    }
    EXPECT_EQ(screens.InterstitialCount(), 0);
}

class RewardOpenerTest : public AdPopupTest {
protected:
    RewardOpenerTest() { kit->answers["isRewardedAdReady"] = true; }
    // The two static settings go back to off before the base class takes its own parts down, so a
    // test that ends early cannot change the next one.
    void TearDown() override {
        AdDebugSetting::SetEnabled(false);
        engine::Application::SetIsEditor(false);
        AdPopupTest::TearDown();
    }
    void Ask() {
        Opener().TryShowRewardAd(
            LogAdType::PropRewardAd, [this](bool earned) { results.push_back(earned); }, false, false);
    }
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
    EXPECT_EQ(screens.closed, std::vector<std::string>{"AdRewardPopupUI PropRewardAd"});
}

// Running on a desktop grants nothing by itself: only the kit stand-in's own debug setting does.
TEST_F(RewardOpenerTest, TheEditorGrantsWithoutAnAdvertisementOnlyWithTheDebugSetting) {
    engine::Application::SetIsEditor(true);
    Ask();
    EXPECT_TRUE(results.empty()) << "debug setting off: the pop-up runs as on a device";
    EXPECT_EQ(screens.opened.size(), 1u);

    // The first pop-up has not answered yet, so results is still empty and the single true below
    // is the second request's.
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

// Held overlays: a second show gives the first back, a hide with nothing held does nothing.
TEST_F(AdPopupTest, EachHeldOverlayKeepsOneInstanceAndLogsEachOpeningAndClosing) {
    struct Row {
        const char* entry;
        std::function<void()> show;
        std::function<void()> hide;
    };
    // The entry is the name expected in both the opened and the closed record of screens, so it
    // must match what the opener logs for that overlay.
    const Row rows[] = {
        {"BattleUI", [] { Opener().ShowBattleStateUI(); }, [] { Opener().HideBattleStateUI(); }},
        {"BattlePauseUI", [] { Opener().ShowSettingUI(); },
         [] { Opener().HideSettingUI(SettingCloseType::None); }},
        {"MatchSelectWeaponUI", [] { Opener().ShowPVPSelectWeaponUI(); },
         [] { Opener().HidePVPSelectWeaponUI(); }},
        {"CameraFollowTouchPad", [] { Opener().ShowBattleFollowUI(); },
         [] { Opener().HideBattleFollowUI(); }},
    };
    for (const Row& row : rows) {
        screens.Clear();
        // Traced for one row: the first hide records nothing, the two shows give two openings and
        // one closing, the next hide gives the second closing, and the last hide adds none.
        // Openings and closings end at two each.
        row.hide(); // nothing held
        row.show();
        row.show();
        EXPECT_EQ(screens.opened, (std::vector<std::string>{row.entry, row.entry})) << row.entry;
        EXPECT_EQ(screens.closed, std::vector<std::string>{row.entry})
            << row.entry << ": the first went back";
        row.hide();
        row.hide();
        EXPECT_EQ(screens.closed, (std::vector<std::string>{row.entry, row.entry})) << row.entry;
    }
    // The records show that a closing was logged; this looks at the objects themselves and finds
    // no pad left out.
    EXPECT_TRUE(engine::Object::FindObjectsOfType<CameraFollowTouchPad>().empty())
        << "the pad is back in its pool";
}

TEST_F(AdPopupTest, AWeaponPickClosedBeforeItsTimeNeverConfirms) {
    Opener().ShowPVPSelectWeaponUI();
    Opener().HidePVPSelectWeaponUI();
    // The capture starts after the hide and the run goes one second past the pick time, so a timer
    // that survived the hide would leave its line here.
    engine::LogCapture log;
    driver.RunSeconds(MatchData::SelectWepaponTime + 1.0);
    EXPECT_FALSE(log.Contains("weapon pick:"));
}

// The function records on a saved game whose current level opens the star function at 5.
class FunctionGateTest : public AdPopupTest {
protected:
    // The row is filled before BuildIndex runs, so the index sees the finished ID. GlobalData then
    // points at the fixture's own saved game, which is why TearDown has to clear it.
    FunctionGateTest() {
        auto tables = std::make_shared<Config>();
        FunctionUnlockDefine& row = tables->FunctionUnlock.emplace_back();
        row.ID = static_cast<int32_t>(FunctionType::StarFun);
        row.NormalUnlockLevelID = 5;
        tables->BuildIndex();
        GlobalData::tableData = tables;
        GlobalData::localData = &localData;
    }
    void TearDown() override {
        GlobalData::tableData = nullptr;
        GlobalData::localData = nullptr;
        AdPopupTest::TearDown();
    }
};

TEST_F(FunctionGateTest, TheStarBurstWhileTheStarFunctionIsLockedSpawnsNothingAndClosesAtOnce) {
    // Level 4 is one below the unlock level, so the burst is refused by the lock although it has 3
    // stars. At level 5 the lock is open, and 0 stars is the sole reason for the second close.
    localData.currLevel = 4;
    int closes = 0;
    Opener().PlayStarAni(
        3, nullptr, [&closes] { ++closes; }, true);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(screens.opened.empty());

    localData.currLevel = 5;
    Opener().PlayStarAni(
        0, nullptr, [&closes] { ++closes; }, true);
    EXPECT_EQ(closes, 2) << "no stars: closes at once";
}

// The stars fly to the star button while the game is paused, and the burst closes once they land.
TEST_F(FunctionGateTest, TheStarsFlyToTheirButtonEvenWhilePausedAndCloseOnceOnArrival) {
    localData.currLevel = 5;
    engine::Ref<engine::RectTransform> button = engine::RectTransform::Create("StarButton");
    button->SetPosition({300.0f, 200.0f, 0.0f});
    // The scale is set to 0 before the burst starts, so the flight has to advance without scaled
    // time.
    engine::Time::SetTimeScale(0.0f);
    int closes = 0;
    Opener().PlayStarAni(
        3, button, [&closes] { ++closes; }, true);
    EXPECT_EQ(closes, 0) << "the stars fly first";
    ASSERT_EQ(screens.opened, std::vector<std::string>{"FlyIconAni"});
    EXPECT_GE(SecondsUntil([&closes] { return closes > 0; }), 0.0);
    // The wait stops at the first close. The extra half second leaves room for a second one, so a
    // count of 1 afterwards shows that the burst closed once.
    driver.RunSeconds(0.5);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(screens.closed, std::vector<std::string>{"FlyIconAni"});
}

TEST_F(FunctionGateTest, TheFunctionOpeningIsSavedAsShownBeforeItsAnimationOpens) {
    // The flag is stored as false first, so a true read back later must have been saved by the
    // opener.
    localData.functionState.firstOpenState[static_cast<int32_t>(FunctionType::StarFun)] = false;
    localData.SaveFunctionState();
    std::optional<bool> savedWhenOpened;
    // The check runs at the moment the opening is recorded. A second LocalData on the same store
    // reads what was saved, not the flag held in memory by the fixture's copy.
    screens.onOpened = [this, &savedWhenOpened](const std::string&) {
        LocalData reread{store, config, content, rules};
        reread.ReadFunctionState();
        savedWhenOpened = reread.functionState.firstOpenState[static_cast<int32_t>(FunctionType::StarFun)];
    };
    Opener().ShowUnlockFunctionAni(FunctionType::StarFun, nullptr, nullptr);
    // An empty optional means no opening was recorded; the assertion tells that apart from false
    // and guards the dereference below.
    ASSERT_TRUE(savedWhenOpened.has_value());
    EXPECT_TRUE(*savedWhenOpened);
}

} // namespace
} // namespace game::testing_fixture
