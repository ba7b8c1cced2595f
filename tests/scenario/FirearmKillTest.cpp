// A campaign battle played headless from the first launch, in which the player holds the fire
// button of the overlay with one firearm of each kind in hand, given to his weapon manager as the
// loadout, and kills a body five metres ahead of him: every round that reaches the body's hit box
// deals the weapon definition's damage, scaled by the battle's damage rule, and the body dies on
// the hit that takes its health to 0; the mode names the weapon in the kill line.

#include "tests/core/flow/boot/BootFixture.h"
#include "tests/scenario/StandInBodies.h"

#include "actors/AIBodyStandIn.h"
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
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Screen.h"
#include "platform/kit/damage/BodyPartDamageReceiver.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "platform/kit/ragdoll/RagdollSwitch.h"
#include "tests/ui/battle/OverlayPlaces.h"
#include "ui/battle/InputUI.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::testing_boot {
namespace {

using scenario_test::LivingEnemy;

// The hits a body took until it died.
struct HitJournal {
    std::vector<int32_t> values;
};

class FirearmKillTest : public BootTest {
protected:
    static std::vector<engine::Ref<engine::GameObject>>& Bodies() {
        return FPSAIControl::Instance()->activePersonTObjs;
    }
    // A body made hittable with a body part's receiver and the ragdoll switch over its kit health
    // (of 100000: the body's own 100 decide), standing `distance` metres ahead of the player; the
    // journal keeps the hits it takes while alive.
    static engine::Ref<AIBodyStandIn> Shootable(const engine::Ref<engine::GameObject>& body, float distance,
                                                HitJournal& journal) {
        engine::Ref<engine::Transform> player = FPSPlayerControl::Instance()->playerTrans;
        engine::Vector3 ahead = player->forward();
        ahead.y = 0.0f;
        body->transform()->SetPosition(player->position() + ahead.normalized() * distance);
        scenario_test::MakeHittable(body, 100000.0f);
        body->AddComponent<kit::RagdollSwitch>();
        auto part = body->AddComponent<kit::BodyPartDamageReceiver>();
        auto stand = body->GetComponent<AIBodyStandIn>();
        HitJournal* seen = &journal;
        part->onReceiveDamage.AddListener([seen, stand](const kit::DamageInfo& hit) {
            if (!stand->isDead()) {
                seen->values.push_back(hit.value);
            }
        });
        return stand;
    }
    // The body as it was: it goes back to its pool without a hit box, and blocks no later shot.
    static void Unshootable(const engine::Ref<engine::GameObject>& body) {
        engine::Object::DestroyImmediate(body->GetComponent<kit::BodyPartDamageReceiver>());
        engine::Object::DestroyImmediate(body->GetComponent<kit::RagdollSwitch>());
        engine::Object::DestroyImmediate(body->GetComponent<kit::HealthControllerBase>());
        engine::Object::DestroyImmediate(body->GetComponent<engine::BoxCollider>());
    }
    // Bodies do not hit back, and the level's kill target and body count never run out.
    static void KeepBattleGoing() {
        for (const auto& body : Bodies()) {
            body->GetComponent<AIBodyStandIn>()->attackDamage = 0;
        }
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
    // What `damage` becomes on a body part at the battle's damage scale for the player's weapon.
    static int32_t Scaled(int32_t damage, KillWeaponType type) {
        const float scale = BattleData::GetDamageScale(0, kit::Attacker::Player(), type);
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
        engine::Ref<AIBodyStandIn> body = Shootable(LivingEnemy(), 5.0f, journal);
        const FPSShooterWeapon& gun = Equip(type);
        ASSERT_EQ(gun.weaponType, type);
        ASSERT_TRUE(RunUntil(
            [&] {
                KeepBattleGoing();
                return body->isDead();
            },
            20.0))
            << name << " took " << journal.values.size() << " hits, " << gun.rounds.ammo << " rounds left";

        Unshootable(body->gameObject());
        const ShooterWeaponItem& def = Definition(type);
        ASSERT_FALSE(journal.values.empty()) << name;
        const int32_t most = Scaled(def.damageMax, def.weaponKillType);
        const int32_t least = type == Gun::RPG ? Scaled(def.damageMin, def.weaponKillType) : most;
        int32_t dealt = 0;
        for (int32_t value : journal.values) {
            EXPECT_GE(value, least) << name;
            EXPECT_LE(value, most) << name;
            dealt += value;
        }
        EXPECT_GE(dealt, body->maxHealth) << name;
        EXPECT_LT(dealt - journal.values.back(), body->maxHealth) << name << ": it died on the last hit";
        EXPECT_TRUE(log.Contains("kill: " + GlobalData::localData->playerName + " killed " + body->botName +
                                 " with " + name))
            << name;
    }
    engine::Input::SetSource(nullptr);
}

} // namespace
} // namespace game::testing_boot
