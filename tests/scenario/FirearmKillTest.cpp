// A campaign battle played headless from the first launch, in which the player holds the fire
// button of the overlay with one firearm of each kind in hand, given to his weapon manager as the
// loadout, and kills a soldier a few metres ahead of him: every round that reaches one of the
// soldier's hit boxes deals the weapon definition's damage, scaled by the battle's damage rule for
// the part it hit, and the soldier dies on the hit that takes its health to 0; the mode names the
// weapon in the kill line.

#include "tests/flow/boot/BootFixture.h"

#include "actors/soldier/AIShooter.h"
#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/utils/EnumNames.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/system/Log.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"
#include "platform/kit/navigation/NavigationAgent.h"
#include "tests/ui/battle/OverlayPlaces.h"
#include "ui/battle/InputUI.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::testing_boot {
namespace {

// The hits a soldier took until it died: their values and the reaction of the part they hit.
struct HitJournal {
    std::vector<int32_t> values;
    std::vector<int32_t> reactions;
    bool died = false;
};

class FirearmKillTest : public BootTest {
protected:
    static std::vector<engine::Ref<engine::GameObject>>& Bodies() {
        return FPSAIControl::Instance()->activePersonTObjs;
    }
    // A living soldier not shot at yet (the one being shot has its behaviour runner off).
    static engine::Ref<AIShooter> LivingEnemy() {
        for (const auto& body : Bodies()) {
            engine::Ref<AIShooter> soldier = body->GetComponent<AIShooter>();
            if (soldier && !soldier->isDead() && soldier->fsmBehaviour()->enabled()) {
                return soldier;
            }
        }
        return {};
    }
    // Holds the soldier still (its behaviour runner off, past its spawn immortality, at full health:
    // stray rounds of the gun before may have hit it on its way) `distance` metres ahead of the
    // player, its hits journaled until the listener is taken back.
    static engine::ListenerId Shootable(const engine::Ref<AIShooter>& soldier, float distance,
                                        HitJournal& journal) {
        soldier->fsmBehaviour()->SetEnabled(false);
        soldier->Stop();
        soldier->isImmortal = false;
        soldier->currentHealth = soldier->maxHealth;
        engine::Ref<engine::Transform> player = FPSPlayerControl::Instance()->playerTrans;
        engine::Vector3 ahead = player->forward();
        ahead.y = 0.0f;
        const engine::Vector3 spot = player->position() + ahead.normalized() * distance;
        soldier->navigationAgent()->Warp(spot);
        soldier->transform()->SetPosition(spot);
        HitJournal* seen = &journal;
        AIShooter* hit = soldier.get();
        const engine::ListenerId listener =
            soldier->onReceiveDamage.AddListener([seen, hit](const kit::DamageInfo& damage) {
                if (!seen->died) {
                    seen->values.push_back(damage.value);
                    seen->reactions.push_back(damage.reaction_id);
                    seen->died = hit->isDead();
                }
            });
        engine::Physics::SyncTransforms();
        return listener;
    }
    // The soldiers do not kill the player, and the level's kill target and body count never run out.
    static void KeepBattleGoing() {
        FPSPlayerControl::Instance()->playerHealthMgr->isImmortal = true;
        BattleData::Settlement.KillCount = 0;
        BattleData::Settlement.TCountTotal = 0;
    }
    // The player's loadout becomes `type` alone, built and equipped by his weapon manager.
    static const FPSShooterWeapon& Equip(FPSShooterWeaponType type) {
        BattleData::Player.ShooterWeapon = {type};
        BattleData::Player.StartWeaponName = EnumName(type);
        engine::Ref<FPSWeaponManager> manager = FPSPlayerControl::Instance()->playerWeaponMgr;
        manager->ResetWeapon();
        return *manager->CurrentWeapon()->shooter;
    }
    // What `damage` becomes on a body part of reaction `reaction` at the battle's damage scale for
    // the player's weapon.
    static int32_t Scaled(int32_t damage, int32_t reaction, KillWeaponType type) {
        const float scale = BattleData::GetDamageScale(reaction, kit::Attacker::Player(), type);
        return engine::Mathf::RoundToInt(scale * static_cast<float>(damage));
    }
    static const ShooterWeaponItem& Definition(FPSShooterWeaponType type) {
        return *GlobalData::assets->weaponData->GetWeaponData(type);
    }
};

TEST_F(FirearmKillTest, EachKindOfFirearmKillsABodyWithTheDamageItsDefinitionGives) {
    engine::LogCapture log;
    Launch();
    ASSERT_TRUE(
        RunUntil([] { return BattleRunning() && BattleData::Mode.BattleIsActive() && LivingEnemy(); }, 10.0));
    GlobalData::localData->propState[FPSPropType::RPGBullet].count = 3; // the launcher's rockets
    // the overlay's fire button, where the battle's overlay shows it
    std::vector<engine::Ref<InputUI>> overlays = engine::Object::FindObjectsOfType<InputUI>();
    ASSERT_EQ(overlays.size(), 1u);
    const engine::Vector2 fire = overlay_test::Place(overlays[0]->rotationCtrl->fireRect);
    engine::Input::SetSource(engine::ScriptedInput::Parse(
        "0 down 5 " + std::to_string(fire.x) + " " + std::to_string(fire.y) + "\n" + "600 up 5 " +
            std::to_string(fire.x) + " " + std::to_string(fire.y) + "\n",
        "the fire button held"));

    using Gun = FPSShooterWeaponType;
    for (Gun type : {Gun::AK47, Gun::AWP, Gun::Remington_870, Gun::M4A1, Gun::Famas, Gun::BerettaElite,
                     Gun::Gatlin, Gun::RPG}) {
        const std::string name = EnumName(type);
        ASSERT_TRUE(RunUntil(
            [] {
                KeepBattleGoing();
                return static_cast<bool>(LivingEnemy());
            },
            15.0))
            << name;
        HitJournal journal;
        engine::Ref<AIShooter> body = LivingEnemy();
        const engine::ListenerId listener = Shootable(body, 2.5f, journal);
        const FPSShooterWeapon& gun = Equip(type);
        ASSERT_EQ(gun.weaponType, type);
        ASSERT_TRUE(RunUntil(
            [&] {
                KeepBattleGoing();
                return body->isDead();
            },
            20.0))
            << name << " took " << journal.values.size() << " hits, " << gun.rounds.ammo << " rounds left";

        const ShooterWeaponItem& def = Definition(type);
        ASSERT_FALSE(journal.values.empty()) << name;
        int32_t dealt = 0;
        for (std::size_t i = 0; i < journal.values.size(); ++i) {
            const int32_t value = journal.values[i];
            const int32_t reaction = journal.reactions[i];
            const int32_t most = Scaled(def.damageMax, reaction, def.weaponKillType);
            const int32_t least =
                type == Gun::RPG ? Scaled(def.damageMin, reaction, def.weaponKillType) : most;
            EXPECT_GE(value, least) << name;
            EXPECT_LE(value, most) << name;
            dealt += value;
        }
        EXPECT_GE(dealt, body->maxHealth) << name;
        EXPECT_LT(dealt - journal.values.back(), body->maxHealth) << name << ": it died on the last hit";
        EXPECT_TRUE(log.Contains("kill: " + GlobalData::localData->playerName + " killed " + body->botName +
                                 " with " + name))
            << name;
        // The dead body lies in the line of fire until it goes back to its pool; the pool hands
        // it out again as it was (a spawn may take it in the very frame it comes back).
        const engine::Ref<engine::GameObject> fallen = body->gameObject();
        ASSERT_TRUE(RunUntil(
            [&] {
                KeepBattleGoing();
                return !fallen->activeInHierarchy() || !body->isDead();
            },
            6.0))
            << name;
        body->onReceiveDamage.RemoveListener(listener);
        body->fsmBehaviour()->SetEnabled(true);
    }
    engine::Input::SetSource(nullptr);
}

} // namespace
} // namespace game::testing_boot
