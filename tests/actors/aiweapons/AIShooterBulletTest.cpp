/*
 * Checks a pooled bullet's flight from the soldier's gun: what it hits, how much it hurts and when
 * it returns to the pool. Tests change the gun's settings or place crates in the line of fire,
 * shoot, and run frames until the bullet must have arrived or expired.
 */
#include "actors/aiweapons/AIShooterBullet.h"

#include <gtest/gtest.h>

#include "core/framework/pool/PoolManager.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/actors/aiweapons/AIWeaponFixture.h"

using namespace game;
using engine::GameObject;
using engine::Ref;

namespace {

class AIShooterBulletTest : public actors_test::AIWeaponFixture {
protected:
    // The bullet is taken from the gun that has just fired it, so its state can still be read
    // after its release.
    Ref<AIShooterBullet> Shot() {
        Fire();
        return gun->bulletObject->GetComponent<AIShooterBullet>();
    }
    // Bullets of the pool not handed out.
    static int32_t Pooled() {
        // The result -1 means that no pool exists yet, as opposed to 0 for a pool with all its
        // bullets out.
        const auto* pool =
            PoolManager::FindPool(engine::Resources::Load<GameObject>("AIWeaponFixture/Bullet"));
        return pool == nullptr ? -1 : pool->Count() - pool->CountUsedItems();
    }
};

TEST_F(AIShooterBulletTest, AHitTakesTheFullMaximumDamageWithTheHitsPlaceAndEndsTheFlight) {
    auto crate = Crate("crate", 6.0f);
    gun->minDamage = 1; // the range and the drop-off do not lower a bullet's hit
    gun->dropOffStart = 0.0f;
    gun->dropOffEnd = 1.0f;
    auto bullet = Shot();
    driver.RunFrames(10);
    EXPECT_FLOAT_EQ(Lost(crate), 20.0f);
    const kit::DamageInfo& hit = crate->lastDamage();
    // The crate is centred at 6 m and 0.5 m deep, so its near face is at 5.75 m.
    EXPECT_NEAR(hit.hitPosition.z, 5.75f, 1e-3f);
    EXPECT_EQ(hit.direction, engine::Vector3(0, 0, 1));
    EXPECT_EQ(hit.sender, soldier->transform());
    EXPECT_FALSE(bullet->isActive);
    EXPECT_FALSE(PoolManager::IsSpawned(bullet->gameObject()));
}

TEST_F(AIShooterBulletTest, ItsOwnShooterAndIgnoredTagsAreFlownThroughUnharmed) {
    auto ownShield = Crate("own shield", 2.0f);
    // Keeping its world position leaves the shield in the line of fire while making it part of the
    // shooter.
    ownShield->transform()->SetParent(soldier->transform(), true);
    auto friendly = Crate("friend", 4.0f, "CompanionAI");
    auto enemy = Crate("enemy", 8.0f);
    gun->ignoreTags.Add("CompanionAI");
    Shot();
    driver.RunFrames(12);
    EXPECT_FLOAT_EQ(Lost(ownShield), 0.0f);
    EXPECT_FLOAT_EQ(Lost(friendly), 0.0f);
    EXPECT_FLOAT_EQ(Lost(enemy), 20.0f);
}

TEST_F(AIShooterBulletTest, ABulletThatFliesOnHitsEachColliderOnceAndGoesBackAtItsLifeTime) {
    // Changed on the template before the first shot, because the pool's bullets are copied from
    // it.
    engine::Resources::Load<GameObject>("AIWeaponFixture/Bullet")
        ->GetComponent<AIShooterBullet>()
        ->destroyOnHit = false;
    auto thick = Crate("thick wall", 6.0f, "Untagged", 3.0f); // 3 m deep: three frames inside it
    auto behind = Crate("behind", 12.0f);
    gun->bulletReleaseTime = 0.5f;
    auto bullet = Shot();
    driver.RunFrames(20);
    EXPECT_TRUE(bullet->isActive);
    EXPECT_FLOAT_EQ(Lost(thick), 20.0f);
    EXPECT_FLOAT_EQ(Lost(behind), 20.0f);
    driver.RunFrames(15); // past 0.5 s
    EXPECT_FALSE(bullet->isActive);
    EXPECT_EQ(Pooled(), 1);
}

TEST_F(AIShooterBulletTest, ABulletThatHitsNothingIsReleasedOnceAfterThreeSeconds) {
    auto bullet = Shot();
    // At 60 frames a second, 179 frames are just under 3 s and the three more below pass it.
    driver.RunFrames(179);
    EXPECT_TRUE(bullet->isActive);
    driver.RunFrames(3);
    EXPECT_FALSE(bullet->isActive);
    // Releasing a bullet that is already back must not add it to the pool again.
    bullet->ReleaseBullet();
    EXPECT_EQ(Pooled(), 1);
}

TEST_F(AIShooterBulletTest, BelowOneDamageNothingIsHurtAndOnlyLooseBodiesArePushed) {
    gun->minDamage = gun->maxDamage = 0;
    auto crate = Crate("crate", 6.0f);
    Shot();
    driver.RunFrames(10);
    EXPECT_FLOAT_EQ(Lost(crate), 0.0f);

    gun->minDamage = gun->maxDamage = 20;
    gun->applyFouceToTarget = true;
    auto loose = Crate("loose", 6.0f);
    loose->gameObject()->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    // Both crates stand at 6 m, so the first is switched off to leave the loose one to the bullet.
    crate->gameObject()->SetActive(false);
    Shot();
    driver.RunFrames(10);
    EXPECT_GT(loose->GetComponent<engine::Rigidbody>()->velocity().z, 0.0f);
}

} // namespace
