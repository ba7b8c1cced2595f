/*
 * Opens the pause panel through the UI control and checks each way of closing it. Opening stops
 * the game time, and leaving by a button or by the control sets it going again, returns the panel
 * to its pool and sends the events that belong to that exit. The fixture listens for those events
 * and notes them in one list, in the order they arrive. The arena flag has to be set before the
 * panel opens, since it decides whether replay is locked.
 */
#include "ui/battle/display/BattlePauseUI.h"

#include "battle/BattleData.h"
#include "battle/FPSBattleControl.h"
#include "battle/GameOverState.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/utils/EnumNames.h"
#include "platform/engine/core/Time.h"
#include "tests/services/popups/AdPopupFixture.h"
#include "ui/battle/FPSUIControl.h"

#include <functional>
#include <vector>

namespace game::testing_fixture {
namespace {

// The shipped pause panel through the screen opener, with a recorder of what its closing sends.
class PauseTest : public AdPopupTest {
public:
    // The state name is joined to the event name, so comparing one string checks both the event
    // and its argument.
    void OnGameOver(GameOverState state) { sent.push_back("MODE_CheckGameOver " + EnumName(state)); }
    void OnAttackButtons() { sent.push_back("INPUT_UpdateAttackBtnAble"); }

protected:
    void SetUp() override {
        BattleData::Mode = ModeData{};
        // The event table is global and keeps a reference to this fixture, so TearDown unregisters
        // the same object and method pairs before the fixture is destroyed.
        vp_GlobalEvent<GameOverState>::Register(FPSBattleControl::CheckGameOverEvent,
                                                {this, &PauseTest::OnGameOver});
        vp_GlobalEvent<>::Register("INPUT_UpdateAttackBtnAble", {this, &PauseTest::OnAttackButtons});
    }
    void TearDown() override {
        vp_GlobalEvent<GameOverState>::Unregister(FPSBattleControl::CheckGameOverEvent,
                                                  {this, &PauseTest::OnGameOver});
        vp_GlobalEvent<>::Unregister("INPUT_UpdateAttackBtnAble", {this, &PauseTest::OnAttackButtons});
        BattleData::Mode = ModeData{};
        AdPopupTest::TearDown();
    }
    // Returns the panel the control holds as its current one. That reference is empty again once
    // the panel has closed, so a test keeps its own copy to look at afterwards.
    engine::Ref<BattlePauseUI> Open(bool arena) {
        BattleData::Mode.IsPVPMode = arena;
        FPSUIControl::Instance()->ShowSettingUI();
        return FPSUIControl::Instance()->tempSettingObj;
    }

    std::vector<std::string> sent;
};

TEST_F(PauseTest, EveryWayOutRestoresTheTimeScaleThenSendsWhatItsButtonAsksFor) {
    struct Row {
        const char* name;
        std::function<void(BattlePauseUI&)> press;
        std::vector<std::string> sent;
    };
    // Three rows leave by a button and one by the control. The last closes with the type None and
    // expects an empty list, which shows that the events come from the chosen exit and not from
    // closing as such.
    const Row rows[] = {
        {"continue",
         [](BattlePauseUI& p) { p.continueBtn->onClick.Invoke(); },
         {"INPUT_UpdateAttackBtnAble"}},
        {"replay",
         [](BattlePauseUI& p) { p.replayBtn->onClick.Invoke(); },
         {"MODE_CheckGameOver SettingReplay"}},
        {"home", [](BattlePauseUI& p) { p.homeBtn->onClick.Invoke(); }, {"MODE_CheckGameOver SettingHome"}},
        {"input switched off",
         [](BattlePauseUI&) { FPSUIControl::Instance()->HideSettingUI(SettingCloseType::None); },
         {}},
    };
    for (const Row& row : rows) {
        // Each row opens and closes the panel again, so events and closings noted for the row
        // before must not count towards this one.
        sent.clear();
        screens.Clear();
        engine::Ref<BattlePauseUI> panel = Open(false);
        ASSERT_TRUE(panel) << row.name;
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << row.name;
        // The driver still runs a second of frames while the time scale is 0, so a panel that
        // closed by itself would be gone by now.
        driver.RunSeconds(1.0);
        EXPECT_TRUE(panel->isOpen()) << row.name << ": the panel waits while the game stands still";
        row.press(*panel);
        // No frame runs between the press and these checks, so the whole closing has to happen
        // within the press itself.
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << row.name;
        EXPECT_EQ(sent, row.sent) << row.name;
        EXPECT_FALSE(IsOut(*panel)) << row.name << ": back in its pool";
        EXPECT_EQ(screens.closed, std::vector<std::string>{"BattlePauseUI"}) << row.name;
        EXPECT_FALSE(FPSUIControl::Instance()->tempSettingObj) << row.name;
    }
}

TEST_F(PauseTest, ReplayCannotBePressedInAnArenaModeButHomeAndContinueCan) {
    engine::Ref<BattlePauseUI> panel = Open(true);
    EXPECT_FALSE(panel->replayCanvas->interactable);
    EXPECT_FLOAT_EQ(panel->replayCanvas->alpha, BattlePauseUI::LockedReplayAlpha);
    // The click event is invoked directly, without going through a pointer, and must still have no
    // effect: the panel stays open and nothing is sent.
    panel->replayBtn->onClick.Invoke();
    EXPECT_TRUE(panel->isOpen());
    EXPECT_TRUE(sent.empty());
    panel->homeBtn->onClick.Invoke();
    EXPECT_EQ(sent, std::vector<std::string>{"MODE_CheckGameOver SettingHome"});
    // The panel was closed by the home button just above and is opened again for a campaign
    // battle. The lock set for the arena must be undone on opening and not carried over.
    panel = Open(false);
    EXPECT_TRUE(panel->replayCanvas->interactable) << "a campaign battle can be replayed";
    EXPECT_FLOAT_EQ(panel->replayCanvas->alpha, 1.0f);
}

TEST_F(PauseTest, TheSettingsTabOpensOverThePanelAndTheGameStaysFrozen) {
    engine::Ref<BattlePauseUI> panel = Open(false);
    panel->settingBtn->onClick.Invoke();
    EXPECT_TRUE(panel->isOpen());
    // Time must not start again here, because the pause panel is still open beneath the settings.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

} // namespace
} // namespace game::testing_fixture
