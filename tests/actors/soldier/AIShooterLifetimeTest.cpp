// A soldier's links must not keep it alive once it is destroyed: bodies are shared-owned, and
// a soldier holds its gun, the components beside it, its target and the records of the hits it
// took, any of which can lead back to it.
#include "actors/soldier/AIShooter.h"

#include <gtest/gtest.h>

#include <memory>

#include "actors/AIC4Manager.h"
#include "actors/aiweapons/AIShooterWeapon.h"
#include "platform/engine/core/Transform.h"
#include "tests/battle/BattleFixture.h"

namespace game::testing_battle {
namespace {

class AIShooterLifetimeTest : public BattleTest {
protected:
    static engine::Ref<AIShooter> Soldier(std::size_t index) {
        return LivingT().at(index)->GetComponent<AIShooter>();
    }
};

TEST_F(AIShooterLifetimeTest, ADestroyedSoldierThatShotAndTargetedAnotherIsFreedWithItsGun) {
    StartBattle();
    ASSERT_TRUE(RunUntil([] { return LivingT().size() >= 2; }, 10.0));
    engine::Ref<AIShooter> shooter = Soldier(0);
    engine::Ref<AIShooter> other = Soldier(1);
    ASSERT_TRUE(shooter && other);
    ASSERT_TRUE(shooter->weaponObj && other->weaponObj);
    engine::Ref<AIShooterWeapon> gun = shooter->weaponObj->GetComponent<AIShooterWeapon>();
    ASSERT_TRUE(gun);
    // Each targets the other, and the shooter's bullets have hit the other.
    shooter->SetCurrentTarget(other);
    other->SetCurrentTarget(shooter);
    other->isImmortal = false;
    other->transform()->SetPosition(shooter->transform()->position() +
                                    shooter->transform()->forward() * 4.0f);
    const float before = other->currentHealth;
    gun->minDamage = gun->maxDamage = 1;
    gun->shotFailRate = 0;
    gun->damageLayers = -1; // a team mate, hit all the same
    gun->ignoreTags.Clear();
    ASSERT_TRUE(RunUntil(
        [&] {
            gun->Shoot(other->TargetCenter(), shooter->transform());
            return other->currentHealth < before;
        },
        2.0));

    std::weak_ptr<AIShooter> shooterMemory = shooter.shared();
    std::weak_ptr<AIShooter> otherMemory = other.shared();
    std::weak_ptr<AIShooterWeapon> gunMemory = gun.shared();
    std::weak_ptr<AIC4Manager> c4Memory = shooter->GetComponent<AIC4Manager>().shared();
    engine::Object::DestroyImmediate(shooter->gameObject());
    engine::Object::DestroyImmediate(other->gameObject());
    shooter = nullptr;
    other = nullptr;
    gun = nullptr;
    RunSeconds(0.1);
    EXPECT_TRUE(shooterMemory.expired());
    EXPECT_TRUE(otherMemory.expired());
    EXPECT_TRUE(gunMemory.expired());
    EXPECT_TRUE(c4Memory.expired());
}

} // namespace
} // namespace game::testing_battle
