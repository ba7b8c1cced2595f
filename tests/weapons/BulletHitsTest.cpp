/*
 * Checks the record a bullet keeps of its hits during one flight. Launch opens a flight and says
 * whether the first strike ends it; each Hit then answers with a kind and the push, decal and
 * release that go with it. The damage draw is static and is tested apart from any flight.
 */
#include "weapons/firearm/BulletHits.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Kind = BulletHitOutcome::Kind;

TEST(BulletHitsTest, APenetratingBulletStrikesEachColliderOncePushesOnceAndCapsItsDecals) {
    BulletHits hits(2);
    hits.Launch(false);
    // The addresses serve as three distinct colliders; the values of the integers play no part.
    int a = 0, b = 0, c = 0;
    BulletHitOutcome first = hits.Hit(&a, false, true);
    EXPECT_EQ(first.kind, Kind::Struck);
    EXPECT_TRUE(first.push);
    EXPECT_TRUE(first.decal);
    EXPECT_FALSE(first.release) << "a penetrating bullet flies on";
    EXPECT_EQ(hits.Hit(&a, false, true).kind, Kind::Wait) << "the same collider again";
    BulletHitOutcome second = hits.Hit(&b, false, true);
    EXPECT_FALSE(second.push) << "one push per flight";
    EXPECT_TRUE(second.decal);
    EXPECT_FALSE(hits.Hit(&c, false, false).decal) << "past the decal limit";
    EXPECT_EQ(hits.Hit(nullptr, false, false).kind, Kind::Wait);

    // The same object is launched again, so whatever the first flight recorded must be gone:
    // collider a can be struck and pushed once more.
    hits.Launch(true);
    BulletHitOutcome relaunched = hits.Hit(&a, false, true);
    EXPECT_EQ(relaunched.kind, Kind::Struck) << "a new flight starts with nothing struck";
    EXPECT_TRUE(relaunched.push);
    EXPECT_TRUE(relaunched.release);
}

TEST(BulletHitsTest, IgnoredTargetsLetTheBulletThroughWithoutUsingItsHit) {
    BulletHits hits(1);
    hits.Launch(true);
    int own = 0;
    // The second argument marks the target as one to ignore.
    BulletHitOutcome passed = hits.Hit(&own, true, true);
    EXPECT_EQ(passed.kind, Kind::PassThrough);
    EXPECT_FALSE(passed.push || passed.decal || passed.release);
    int enemy = 0;
    EXPECT_TRUE(hits.Hit(&enemy, false, true).push) << "the push was not spent on the ignored target";
}

TEST(BulletHitsTest, DamageIsAWholeNumberBelowTheMaximumOrTheMinimumOfAnEmptyRange) {
    // The fixed seed makes the 200 draws the same on every run. They may be 20, 21 or 22, as the
    // maximum is excluded.
    engine::RandomStream random(3);
    bool sawMin = false;
    for (int i = 0; i < 200; ++i) {
        int32_t value = BulletHits::DrawDamage(random, 20, 23);
        ASSERT_GE(value, 20);
        ASSERT_LT(value, 23);
        sawMin = sawMin || value == 20;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(BulletHits::DrawDamage(random, 40, 40), 40);
}

} // namespace
} // namespace game
