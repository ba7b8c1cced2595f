/*
 * Sets up an opened battle display with a player behind it, for the tests that drive the display
 * through events. SetUp resets the battle data, builds the player and opens the display in mission
 * mode; a test may call Open again for another mode. The remaining helpers build a kill, send it
 * and count the floating numbers on show. The battle data, the player control and the bomb control
 * are shared by all tests in the program, so TearDown puts back what was changed.
 */
#pragma once

#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "battle/bomb/FPSTimeBombControl.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "platform/engine/core/GameObject.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "tests/services/popups/AdPopupFixture.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/display/BattleUI.h"
#include "ui/battle/display/FloatingNumbers.h"
#include "ui/battle/display/KillInfoUI.h"
#include "ui/battle/display/LevelInfoUI.h"

#include <string>

namespace game::testing_fixture {

// The shipped battle display opened through the screen opener and switched on, for a player of
// 100 health at the origin facing north (+z) in the given mode.
class DisplayTest : public AdPopupTest {
protected:
    void SetUp() override {
        BattleData::Mode = ModeData{};
        BattleData::Settlement = SettlementData{};
        FPSPlayerControl& player = *FPSPlayerControl::Instance();
        auto rig = engine::GameObject::Create("player");
        health = rig->AddComponent<kit::HealthControllerBase>();
        // The maximum is set before the reset, so that the reset starts from 100 and not from the
        // component's default.
        health->maxHealth = 100.0f;
        health->ResetHealth();
        player.playerHealthMgr = health;
        player.playerTrans = rig->transform();
        // Opened last, when the player's health and transform are already in place for the display
        // to use.
        Open(LevelType::Mission);
    }
    void TearDown() override {
        // The display is put away while the player references are still set; they are cleared only
        // afterwards.
        FPSUIControl::Instance()->HideBattleStateUI();
        FPSPlayerControl& player = *FPSPlayerControl::Instance();
        player.playerHealthMgr = nullptr;
        player.playerTrans = nullptr;
        // SetUp does not fill this one or the bomb state below; they are cleared for tests that
        // set them.
        player.playerCameraTrans = nullptr;
        FPSTimeBombControl::Instance()->currentBombState = TimeBombState::None;
        BattleData::Mode = ModeData{};
        BattleData::Settlement = SettlementData{};
        AdPopupTest::TearDown();
    }
    // The mode and its flags are written before the display is shown, so it comes up for the right
    // mode. Other mode data, such as the player's side and the level data, is left as it is and
    // can be set by the test. ASSERT_TRUE needs a function that returns void, so the display is
    // handed over in the field.
    void Open(LevelType mode) {
        BattleData::Mode.playMode = mode;
        BattleData::Mode.IsPVPMode = ModeData::IsPVP(mode);
        BattleData::Mode.IsPVPBlastingMode = mode == LevelType::PVPBlasting;
        BattleData::Mode.IsPVPZombieMode = mode == LevelType::PVPZombie;
        BattleData::Mode.IsPVPPersonalMode = mode == LevelType::PVPPersonal;
        FPSUIControl::Instance()->ShowBattleStateUI();
        display = FPSUIControl::Instance()->battleStateUI;
        ASSERT_TRUE(display);
        FPSUIControl::Instance()->SetBattleStateUIActive(true);
    }
    // Floating numbers of type T still out.
    template <class T> int32_t Out() const {
        int32_t out = 0;
        for (const auto& number : engine::Object::FindObjectsOfType<T>()) {
            // The search can also find numbers waiting in their pool, and those must not count.
            out += IsOut(*number) ? 1 : 0;
        }
        return out;
    }
    // The attacker decides who dealt the kill, while the name is only text and travels in
    // damageType. Keeping them apart lets a test give a bot the player's name.
    static kit::DamageInfo Kill(kit::Attacker attacker, const std::string& name, bool headShot) {
        kit::DamageInfo damage;
        damage.attacker = attacker;
        damage.damageType = name;
        damage.reaction_id = headShot ? kit::DamageInfo::HeadReaction : 0;
        damage.killWeapon = 1; // AK47
        return damage;
    }
    static void SendKill(FactionType died, const std::string& killed, const kit::DamageInfo& damage) {
        // Each list of template arguments is a separate event class, so these types must match the
        // ones the listener registered with.
        vp_GlobalEvent<FactionType, std::string, kit::DamageInfo>::Send("BATTLE_AddKillInfo", died, killed,
                                                                        damage);
    }

    engine::Ref<kit::HealthControllerBase> health;
    engine::Ref<BattleUI> display;
};

} // namespace game::testing_fixture
