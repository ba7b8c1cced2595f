/*
 * Boots the whole game headless to its menu and gives battle tests a running battle to steer, with
 * a double in place of the battle screens. SetUp waits for the boot and then installs the double;
 * StartBattle fills BattleData, starts the controller and runs frames until play is on. From there
 * a test acts through events and damage, and reads the outcome from ends and from the screens the
 * double recorded. A screen's close callback is kept and not called, so the game goes on from it
 * when the test calls it.
 */
#pragma once

#include "actors/AIBody.h"
#include "actors/SpawnedBody.h"
#include "battle/BattleData.h"
#include "battle/BattleScreens.h"
#include "battle/FPSAIControl.h"
#include "battle/FPSBattleControl.h"
#include "battle/level/FPSLevelControl.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/LevelInfo.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "tests/flow/boot/BootFixture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game::testing_battle {

// Battle screens that record what opens and keep each close callback for the test to answer.
class ScreensDouble : public BattleScreens {
public:
    // Names in the order of opening. Closing a screen does not remove its name, so this is a
    // history and not what is on show.
    std::vector<std::string> opened;
    // Shared by the three result screens: a later one replaces the callback of the one before.
    CloseCallback resultClose;
    std::function<void(bool)> confirmClose;
    std::function<void()> buffClose;
    bool inputShown = false;
    bool stateShown = false;
    bool weaponPickOpen = false;

    void ShowBattleStateUI() override { stateShown = true; }
    void HideBattleStateUI() override { stateShown = false; }
    void ShowBattleInputUI() override { inputShown = true; }
    void HideBattleInputUI() override { inputShown = false; }
    // The active switches leave the shown flags alone; those follow the Show and Hide calls.
    void SetBattleInputUIActive(bool) override {}
    void SetBattleStateUIActive(bool) override {}
    void ShowBattleFollowUI() override {}
    void HideBattleFollowUI() override {}
    void ShowLoading(bool) override {}
    void ShowKillBattleResUI(CloseCallback onClose) override {
        Result("KillBattleResUI", std::move(onClose));
    }
    void ShowSkyscraperResUI(CloseCallback onClose) override {
        Result("SkyscraperResUI", std::move(onClose));
    }
    void ShowPVPBattleResUI(CloseCallback onClose) override { Result("PVPBattleResUI", std::move(onClose)); }
    void ShowConfirmUI(std::function<void(bool)> onClose) override {
        opened.push_back("ConfirmUI");
        confirmClose = std::move(onClose);
    }
    void ShowBattleBuffUI(std::function<void()> onClose) override {
        opened.push_back("BattleBuffUI");
        buffClose = std::move(onClose);
    }
    // An advertisement is just noted and has no callback to answer.
    void TryShowInterstitialAd(LogAdType) override { opened.push_back("Interstitial"); }
    void ShowPVPSelectWeaponUI() override {
        opened.push_back("MatchSelectWeaponUI");
        weaponPickOpen = true;
    }
    void HidePVPSelectWeaponUI() override { weaponPickOpen = false; }

    // Counts how often a screen was opened, by its exact name, which shows a result screen that
    // came up twice.
    int Count(const std::string& screen) const {
        return static_cast<int>(std::count(opened.begin(), opened.end(), screen));
    }

private:
    void Result(const char* screen, CloseCallback onClose) {
        opened.emplace_back(screen);
        resultClose = std::move(onClose);
    }
};

// The game booted headless to its menu (the real tables, data assets and saved game), with
// battles started by the test through the battle controller and the screens double installed.
class BattleTest : public testing_boot::BootTest {
protected:
    // Set in the constructor so that it already holds when SetUp calls Launch.
    BattleTest() { inEditor = true; }

    void SetUp() override {
        Launch();
        ASSERT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0));
        // Changed between the two waits: the saved game is there once initialisation is complete,
        // and the splash has to see the flag before it picks where to go.
        Saved().isFirstEnter = false; // the splash hands over to the menu
        ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
        BattleScreens::Install(&screens);
    }

    static LocalData& Saved() { return *GlobalData::localData; }

    // A battle of `mode` `level`, run until the level is built and the battle switched on.
    void StartBattle(LevelType mode = LevelType::Mission, int32_t level = 1) {
        BattleData::InitData(mode, level, FactionType::VB);
        // Each ending adds one entry to both lists, so the same index in each speaks of the same
        // ending.
        FPSBattleControl::Instance()->Init([this](GameOverState state) {
            ends.push_back(state);
            endWhileInitialised.push_back(FPSBattleControl::Instance()->IsInitialised());
        });
        // A failed ASSERT leaves this helper but not the test that called it; such a test goes on
        // unless it checks HasFatalFailure.
        ASSERT_TRUE(RunUntil([] { return FPSPlayerControl::Instance()->playerMgr->gameActive; }, 2.0));
    }
    // Reports an ending through the global event and not by a call on the controller, so the
    // event's subscription is tested as well.
    static void Report(GameOverState state) {
        vp_GlobalEvent<GameOverState>::Send(FPSBattleControl::CheckGameOverEvent, state);
    }
    // The control's own list by reference, so its content may change while the battle runs.
    static const std::vector<engine::Ref<engine::GameObject>>& LivingT() {
        return FPSAIControl::Instance()->activePersonTObjs;
    }
    // The player's weapons' hit: enough damage to kill, from the player.
    static void PlayerKills(const engine::Ref<engine::GameObject>& body, bool headshot) {
        kit::DamageInfo hit;
        hit.value = 1000;
        // The player's name travels along, but the damage scale goes by the attacker set below.
        hit.damageType = Saved().playerName;
        hit.reaction_id = headshot ? kit::DamageInfo::HeadReaction : 1;
        hit.attacker = kit::Attacker::Player();
        DamageSpawned(body, hit);
    }
    // Past its spawn immortality (the stand-in bodies have none).
    static bool Mortal(const engine::Ref<engine::GameObject>& body) {
        const AIBody* real = FindAIBody(body);
        return real == nullptr || !real->Controller().isImmortal;
    }
    static bool BattleOn() {
        // Both must hold: the mode says the battle is active, and the player's manager has been
        // switched on.
        return BattleData::Mode.BattleIsActive() && FPSPlayerControl::Instance()->playerMgr->gameActive;
    }

    ScreensDouble screens;
    std::vector<GameOverState> ends;
    std::vector<bool> endWhileInitialised;
};

} // namespace game::testing_battle
