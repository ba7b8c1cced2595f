/*
 * Fires projectiles along a row of targets and reads what each one lost. Launch builds a shot and
 * calls UpdateState to start it; tests may still change its fields before the first frame runs. At
 * 1 m a frame, the number of frames driven is also the distance flown, which is how each test
 * makes sure the last target was reached or passed.
 */
#include "weapons/projectile/FPSBullet.h"

#include "platform/engine/physics/Rigidbody.h"
#include "tests/weapons/firearm/FirearmFixture.h"
#include "weapons/projectile/FPSBulletRPG.h"

namespace game::firearm_test {
namespace {

// A projectile at (0, 1, 0) flying along +z at 60 m/s: 1 m a frame.
class FPSBulletTest : public FirearmFixture {
protected:
    // The damage bounds and flags are set before UpdateState, so the shot starts with them. With
    // destroyOnCast false it flies on through what it hits.
    template <class T> engine::Ref<T> Launch(int32_t least, int32_t most, bool destroyOnCast = true) {
        auto object = engine::GameObject::Create("Shot");
        object->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        engine::Ref<T> shot = object->AddComponent<T>();
        shot->velocity = 60.0f;
        shot->minDamage = least;
        shot->maxDamage = most;
        shot->destroyOnCast = destroyOnCast;
        // No impact marks are wanted, so the tests need no decal setup.
        shot->maxDecalCount = 0;
        shot->UpdateState();
        return shot;
    }
};

TEST_F(FPSBulletTest, APenetratingBulletDamagesEachColliderOnceWithinItsRangeAndPushesOnlyTheFirstBody) {
    auto first = Target(4.0f);
    auto second = Target(8.0f);
    auto firstBody = first->gameObject()->AddComponent<engine::Rigidbody>();
    auto secondBody = second->gameObject()->AddComponent<engine::Rigidbody>();
    for (const auto& body : {firstBody, secondBody}) {
        body->SetUseGravity(false);
        body->SetMass(1000.0f); // the push barely moves it: the second stays where it stands
    }
    auto bullet = Launch<FPSBullet>(20, 30, false);
    // Twelve frames carry the bullet 12 m, past both targets at 4 m and 8 m.
    driver.RunFrames(12);
    for (const auto& target : {first, second}) {
        EXPECT_GE(Taken(target), 20.0f);
        // With at least 20 per strike, two strikes would take 40 or more, so staying below 30 also
        // proves a single one.
        EXPECT_LT(Taken(target), 30.0f) << "drawn below the maximum, struck once";
    }
    EXPECT_GT(firstBody->velocity().magnitude(), 0.0f);
    EXPECT_FLOAT_EQ(secondBody->velocity().magnitude(), 0.0f) << "one push per flight";
    EXPECT_TRUE(bullet->IsActive()) << "flies on until its time-out";
    driver.RunSeconds(3.0);
    EXPECT_FALSE(bullet->IsActive());
}

TEST_F(FPSBulletTest, ABulletEndsAtItsFirstDamagingHitAndFliesPastIgnoredTagsAndItsShooter) {
    auto friendly = Target(3.0f, 1000.0f, "CompanionAI");
    auto shooterPart = Target(5.0f, 1000.0f, "Player");
    auto enemy = Target(9.0f);
    auto behind = Target(12.0f);
    auto bullet = Launch<FPSBullet>(25, 25);
    // Set after the launch but before any frame has run, so the first line test already sees the
    // ignored tag and the shooter.
    bullet->ignoreTags = {"CompanionAI"};
    bullet->shooterTransform = shooterPart->transform();
    // The bullet could fly 15 m in this time, so the target at 12 m is spared because the bullet
    // ended at 9 m and not for lack of time.
    driver.RunFrames(15);
    EXPECT_FLOAT_EQ(Taken(friendly), 0.0f);
    EXPECT_FLOAT_EQ(Taken(shooterPart), 0.0f);
    EXPECT_FLOAT_EQ(Taken(enemy), 25.0f) << "equal bounds deal exactly that";
    EXPECT_FLOAT_EQ(Taken(behind), 0.0f);
    EXPECT_FALSE(bullet->IsActive());
}

TEST_F(FPSBulletTest, TheLineTestReachesHalfAUnitAheadSoAThinTargetCannotBeTunnelledThrough) {
    auto plate = Target(2.45f);
    // Flattened along the flight direction, the plate lies between two successive bullet
    // positions.
    plate->transform()->SetLocalScale({1.0f, 1.0f, 0.02f});
    engine::Physics::SyncTransforms();
    auto bullet = Launch<FPSBullet>(10, 10);
    // One frame now jumps from 0 to 10 m, right over the plate, so only a test along the line can
    // find it. At the launch speed the first frame would end at 1 m, short of the plate.
    bullet->velocity = 600.0f; // 10 m a frame
    driver.RunFrames(1);
    EXPECT_FLOAT_EQ(Taken(plate), 10.0f);
}

// The rocket's blast: an enemy of two colliders, an ally and a second enemy inside the radius.
TEST_F(FPSBulletTest, TheRocketBlastHurtsEachEnemyObjectOnceAndSparesAlliesAndTheShooter) {
    auto struck = Target(6.0f, 1000.0f, "Enemy");
    auto limb = engine::GameObject::Create("Limb");
    // The limb has a collider but no health of its own, so the blast finds the struck enemy twice,
    // once through each collider.
    limb->transform()->SetParent(struck->transform(), false);
    limb->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    auto nearby = Target(6.0f, 1000.0f, "Enemy");
    // Target places things on the flight axis, so this enemy is moved 2 m aside: out of the
    // rocket's path but within the 4 m blast.
    nearby->transform()->SetPosition({2.0f, 1.0f, 6.0f});
    auto ally = Target(6.0f, 1000.0f, "CompanionAI");
    ally->transform()->SetPosition({-2.0f, 1.0f, 6.0f});
    auto self = Target(1.5f, 1000.0f, "Player");
    // The shooter stands in the flight path and about 3 m before the impact, so it must be spared
    // twice: by the direct hit and by the blast.
    self->transform()->SetPosition({0.0f, 1.0f, 2.5f});
    engine::Physics::SyncTransforms();

    auto rocket = Launch<FPSBulletRPG>(100, 100);
    rocket->maxExplosionRadius = 4.0f;
    rocket->hitTags = {"Enemy"};
    rocket->ignoreTags = {"CompanionAI"};
    rocket->shooterTransform = self->transform();
    // Launch has already called this once with the default blast settings; calling it again
    // applies the fields set since. It counts as a second launch, so the 3 props left are what
    // remains after two.
    rocket->UpdateState();
    EXPECT_EQ(SavedProps(FPSPropType::RPGBullet), 3) << "each launch spends one rocket prop";
    driver.RunFrames(10);
    EXPECT_FLOAT_EQ(Taken(struck), 100.0f) << "two colliders, one object: once";
    EXPECT_FLOAT_EQ(Taken(nearby), 100.0f);
    EXPECT_FLOAT_EQ(Taken(ally), 0.0f);
    EXPECT_FLOAT_EQ(Taken(self), 0.0f) << "flew on past its shooter";
    EXPECT_FALSE(rocket->IsActive());
}

} // namespace
} // namespace game::firearm_test
