// A campaign battle played headless from the first launch, in which the player's rig wears the
// shipped first-person arms: its side's arms at the battle start with a knife in the melee mount,
// then the claw arms of a zombie claw, whose damage events reach the claw, each arm set going
// back to the pool when the other replaces it.

#include "tests/flow/boot/BootFixture.h"

#include "battle/BattleData.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/pool/PoolManager.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/scene/Resources.h"
#include "weapons/FPSWeaponManager.h"
#include "weapons/arms/FPSArmController.h"
#include "weapons/arms/FPSWeaponSight.h"
#include "weapons/arms/FPSZombieArm.h"
#include "weapons/melee/FPSMeleeHitBox.h"
#include "weapons/melee/FPSMeleeWeapon.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

class FirstPersonArmsTest : public BootTest {
protected:
    static bool Under(const engine::Ref<engine::Transform>& child,
                      const engine::Ref<engine::Transform>& root) {
        for (engine::Transform* at = child.get(); at != nullptr; at = at->parent().get()) {
            if (at == root.get()) {
                return true;
            }
        }
        return false;
    }
    // The player's arm controller once the first battle runs and the player has spawned,
    // wearing the arms its weapon manager gave it.
    engine::Ref<FPSArmController> ArmsInBattle() {
        Launch();
        const auto spawned = [] {
            return BattleRunning() && BattleData::Mode.BattleIsActive() &&
                   FPSPlayerControl::Instance()->playerWeaponMgr->CurrentWeapon() != nullptr;
        };
        if (!RunUntil(spawned, 10.0)) {
            return {};
        }
        return FPSPlayerControl::Instance()->playerWeaponMgr->armController;
    }
};

TEST_F(FirstPersonArmsTest, TheRigWearsItsSidesArmsThenTheClawArms) {
    engine::Ref<FPSArmController> arms = ArmsInBattle();
    ASSERT_TRUE(arms && arms->arm);
    const engine::Ref<engine::GameObject> person = arms->armObj;
    const PreCreateCharacter* side = AssetsData::GetCharacterData(BattleData::Mode.playFaction);
    EXPECT_EQ(person->name(), AssetsData::LoadTemplate(side->armPrefab)->name() + "(Clone)");
    EXPECT_EQ(person->transform()->parent(), arms->offsetRoot);
    EXPECT_EQ(person->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_TRUE(arms->arm->armAnimator) << "the arms carry a state machine for the weapons";

    auto knife =
        PoolManager::SpawnObject(engine::Resources::Load<engine::GameObject>("Weapons/Player/Dagger"))
            ->GetComponent<FPSMeleeWeapon>();
    arms->SetMeleeWeaponParent(*knife);
    EXPECT_TRUE(Under(knife->transform(), arms->arm->rMeleeRoot) ||
                Under(knife->transform(), arms->arm->meleeIndepRoot));
    EXPECT_TRUE(arms->AlignWeapon(*knife->gameObject())) << "the knife carries its pose on the arms";
    EXPECT_TRUE(arms->armSwaying->updateAble);

    BattleData::Player.MeleeWeapon = FPSMeleeWeaponType::Zombie2;
    int opened = 0;
    int closed = 0;
    arms->CreateZombieArm([&opened] { ++opened; }, [&closed] { ++closed; });
    ASSERT_TRUE(arms->arm);
    EXPECT_FALSE(person->activeSelf()) << "the person arms went back to the pool";
    EXPECT_EQ(arms->armObj->name(), "Zombie2(Clone)");
    EXPECT_EQ(arms->armObj->transform()->localPosition(), (engine::Vector3{0.0f, -0.1f, 0.1f}));
    auto claws = arms->armObj->GetComponent<FPSZombieArm>();
    ASSERT_TRUE(claws);
    claws->EnableDamage();
    claws->DisableDamage();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);

    arms->ReleaseCurrentArm();
    EXPECT_FALSE(arms->arm);
    claws->EnableDamage();
    EXPECT_EQ(opened, 1) << "released claw arms forget their actions";
}

// Equipping the shipped claw the way the weapon manager does: the claw arms replace the person
// arms, carry the claw, and their damage events open and close the claw's hit box.
TEST_F(FirstPersonArmsTest, AWornClawRidesItsArmsAndTheirEventsOpenItsHitBox) {
    engine::Ref<FPSArmController> arms = ArmsInBattle();
    ASSERT_TRUE(arms && arms->arm);
    auto claw =
        PoolManager::SpawnObject(engine::Resources::Load<engine::GameObject>("Weapons/Player/Zombie2"))
            ->GetComponent<FPSMeleeWeapon>();
    ASSERT_TRUE(claw && claw->hitBox);
    arms->SetMeleeWeaponParent(*claw);

    BattleData::Player.MeleeWeapon = FPSMeleeWeaponType::Zombie2;
    arms->WearClawArm(*claw);
    ASSERT_TRUE(arms->arm);
    EXPECT_EQ(arms->armObj->name(), "Zombie2(Clone)");
    EXPECT_EQ(claw->transform()->parent(), arms->armObj->transform());

    auto claws = arms->armObj->GetComponent<FPSZombieArm>();
    ASSERT_TRUE(claws);
    claws->EnableDamage();
    EXPECT_TRUE(claw->hitBox->IsBoxEnabled());
    claws->DisableDamage();
    EXPECT_FALSE(claw->hitBox->IsBoxEnabled());
}

// The weapon manager's side: every weapon of the loadout hangs on the arms, the one in hand drives
// the arms' machine under a shown crosshair, and the claw of the zombie slot wears its claw arms.
TEST_F(FirstPersonArmsTest, TheLoadoutHangsOnTheArmsAndTheZombieSlotsClawWearsItsOwn) {
    engine::Ref<FPSArmController> arms = ArmsInBattle();
    ASSERT_TRUE(arms && arms->arm);
    const engine::Ref<FPSWeaponManager> weapons = FPSPlayerControl::Instance()->playerWeaponMgr;
    ASSERT_FALSE(weapons->weapons.empty());
    for (const FPSWeaponManager::FPSWeapon& record : weapons->weapons) {
        EXPECT_TRUE(Under(record.weaponObj->transform(), arms->armObj->transform())) << record.weaponName;
    }
    ASSERT_TRUE(weapons->IsShotWeapon());
    EXPECT_EQ(weapons->currentShotWeapon->armAnimator, arms->arm->armAnimator);
    ASSERT_TRUE(weapons->sightController);
    EXPECT_TRUE(weapons->sightController->root->activeInHierarchy()) << "the crosshair of the rifle";

    BattleData::Player.MeleeWeapon = FPSMeleeWeaponType::Zombie2;
    weapons->ResetWeapon();
    weapons->WeaponSwitch(FPSWeaponEquipState::Equip2ZombieSlot);
    ASSERT_EQ(weapons->GetCurrentWeaponType(), FPSWeaponType::Melee);
    const engine::Ref<FPSMeleeWeapon> claw = weapons->currentMeleeWeapon;
    EXPECT_EQ(claw->weaponType, FPSMeleeWeaponType::Zombie2);
    EXPECT_EQ(arms->armObj->name(), "Zombie2(Clone)");
    EXPECT_EQ(claw->transform()->parent(), arms->armObj->transform());
    EXPECT_EQ(claw->armAnimator, arms->arm->armAnimator);
    EXPECT_TRUE(weapons->sightController->isActive);
}

} // namespace
} // namespace game::testing_boot
