// The battle display over an arena team fight started after boot and played by the bodies: the
// kill feed, the mode panel and the mini map follow the match, and the pause panel stops the
// battle and leaves it the home way.

#include "tests/flow/boot/BootFixture.h"

#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "flow/boot/DevelopmentBattle.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/InputUI.h"
#include "ui/battle/display/BattleMiniMap.h"
#include "ui/battle/display/BattleUI.h"
#include "ui/battle/display/KillInfoItem.h"
#include "ui/battle/display/KillInfoUI.h"
#include "ui/battle/display/LevelInfoUI.h"
#include "ui/battle/pick/MatchSelectWeaponUI.h"

#include <gtest/gtest.h>

#include <map>

namespace game::testing_boot {
namespace {

constexpr double WatchFor = 80.0; // seconds of the kill feed watched before the pause

class BattleDisplayScenarioTest : public BootTest {};

TEST_F(BattleDisplayScenarioTest, TheDisplayFollowsATeamFightAndThePausePanelLeavesItTheHomeWay) {
    engine::LogCapture log;
    DevelopmentBattle::Request({LevelType::PVPTeam, 1});
    Launch();
    ASSERT_TRUE(RunUntil([] { return BattleRunning() && FPSUIControl::Instance()->battleStateUI; }, 10.0));
    engine::Ref<BattleUI> display = FPSUIControl::Instance()->battleStateUI;
    KillInfoUI& feed = *display->killInfo;
    std::map<const KillInfoItem*, float> shownSince;
    int32_t mostLines = 0;
    float longestKillLine = 0.0f;
    while (engine::Time::unscaledTime() < WatchFor) {
        RunSeconds(1.0 / 60.0);
        mostLines = std::max(mostLines, feed.activeCount());
        const float now = engine::Time::time();
        for (const auto& item : feed.activeItems()) {
            // Only kill lines count: a radio line stays, and a pooled line may come back as a
            // kill line in the frame it went.
            if (!item->killItemRoot->activeSelf()) {
                shownSince.erase(item.get());
                continue;
            }
            auto [at, added] = shownSince.try_emplace(item.get(), now);
            longestKillLine = std::max(longestKillLine, now - at->second);
        }
        std::erase_if(shownSince, [&](const auto& entry) {
            return std::none_of(feed.activeItems().begin(), feed.activeItems().end(),
                                [&](const auto& item) { return item.get() == entry.first; });
        });
    }
    ASSERT_TRUE(log.Contains("kill: ")) << "the match had kills to show";
    EXPECT_LE(mostLines, 4);
    EXPECT_GT(mostLines, 0);
    EXPECT_LE(longestKillLine, 2.05f);
    const LevelInfoUI& panel = *display->levelInfo;
    EXPECT_EQ(panel.blueCount->text(), std::to_string(BattleData::Settlement.PvpVBKillCount));
    EXPECT_EQ(panel.redCount->text(), std::to_string(BattleData::Settlement.PvpTKillCount));

    // The pause button, then Home, once the player is alive and past the weapon pick.
    ASSERT_TRUE(RunUntil(
        [] {
            const FPSUIControl& opener = *FPSUIControl::Instance();
            return opener.battleInputUI && opener.battleInputUI->gameObject()->activeInHierarchy() &&
                   !(opener.selectWeaponUI && opener.selectWeaponUI->gameObject()->activeInHierarchy());
        },
        30.0));
    engine::Input::SetSource(
        engine::ScriptedInput::Parse("0 tap 0 1216 656\n2 tap 0 640 260\n", "pause and home"));
    ASSERT_TRUE(RunUntil([] { return engine::Time::timeScale() == 0.0f; }, 2.0)) << "the pause button";
    EXPECT_TRUE(log.Contains("screen opened: BattlePauseUI"));
    RunSeconds(0.1); // the battle stands still: the map refreshes on what is there
    const FPSAIControl& bodies = *FPSAIControl::Instance();
    const BattleMiniMap& map = *display->miniMap;
    const bool onVB = BattleData::Mode.IsSameFaction(FactionType::VB);
    const size_t opponents = (onVB ? bodies.activePersonTObjs : bodies.activePersonVBObjs).size();
    EXPECT_EQ((onVB ? map.tMarkers() : map.vbMarkers()).size(), opponents);

    ASSERT_TRUE(RunUntil([&log] { return log.Contains("battle end: SettingHome"); }, 5.0)) << "Home";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(log.Contains("screen closed: BattlePauseUI"));
}

} // namespace
} // namespace game::testing_boot
