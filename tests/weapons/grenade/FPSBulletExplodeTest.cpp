/*
 * Sets off an explosive among boxes at measured distances and checks who is hit, how hard and how
 * often. SetUp arms a bomb that waits for ActiveExplosion(), and the fuse test changes it to a
 * timer. At() places a target and records its hits in a shared journal, which HitsOn() filters by
 * target.
 */
#include "weapons/grenade/FPSBulletExplode.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/core/Time.h"
#include "tests/weapons/melee/MeleeFixture.h"

namespace game {
namespace {

// A remote explosive at the origin, radii 2 and 6, damage 50, hitting "Enemy" on layer 15, with
// a journal of the hits each target took.
class FPSBulletExplodeTest : public melee_test::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        auto object = engine::GameObject::Create("Grenade");
        object->AddComponent<engine::Rigidbody>()->SetUseGravity(false); // it stays where it is
        bomb = object->AddComponent<FPSBulletExplode>();
        bomb->minExplosionRadius = 2.0f;
        bomb->maxExplosionRadius = 6.0f;
        bomb->damage.value = 50;
        // The layer is given as a bit mask, so bit 15 matches the targets that At() puts on layer
        // 15.
        bomb->applyDamageLayer = 1 << 15;
        bomb->applyDamageTags = {"Enemy"};
        bomb->ignoreTags = {"Hostage"};
        // Chosen before InitBullet, so the explosive is initialised for remote detonation and no
        // fuse runs.
        bomb->SetRemoveMethod();
        driver.RunFrames(1);
        bomb->InitBullet("Player");
    }
    // A 0.2 m box whose face nearest the blast is `distance` m away along +x.
    engine::Ref<kit::HealthControllerBase> At(float distance, const char* tag = "Enemy") {
        // Half of the 0.2 m width is added to the centre, which puts the near face at exactly
        // `distance`.
        auto life = Target(tag, 15, {distance + 0.1f, 0.0f, 0.0f}, 1000.0f);
        life->gameObject()->GetComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        // The listener holds only the raw address. Capturing the Ref would make the target own
        // itself through its own listener list.
        life->onReceiveDamage.AddListener([this, id = life.get()](const kit::DamageInfo& hit) {
            hits.push_back({id, hit});
        });
        // The box was resized after Target() made it, so physics must be brought up to date before
        // the blast looks for colliders.
        engine::Physics::SyncTransforms();
        return life;
    }
    // Matches by address and keeps the order of arrival. The pointers are compared and never
    // followed.
    std::vector<kit::DamageInfo> HitsOn(const engine::Ref<kit::HealthControllerBase>& life) const {
        std::vector<kit::DamageInfo> found;
        for (const auto& [who, hit] : hits) {
            if (who == life.get()) {
                found.push_back(hit);
            }
        }
        return found;
    }

    engine::Ref<FPSBulletExplode> bomb;
    std::vector<std::pair<const kit::HealthControllerBase*, kit::DamageInfo>> hits;
};

TEST_F(FPSBulletExplodeTest, DamageFallsOffLinearlyBetweenTheRadiiAndIsTruncated) {
    // Between the radii damage is 50 * (6 - d) / (6 - 2) with the fraction cut off: 2.5 m gives
    // 43.75, so 43; 3.288 m gives 33.9, so 33, where rounding would give 34; 5.9 m gives 1.25, so
    // 1. Inside 2 m it is the full 50. The ragdoll flag is set at 2.5 m and clear from 3.288 m on.
    struct Row {
        float distance;
        int32_t value;
        bool ragdoll;
    } rows[] = {{1.0f, 50, true}, {2.5f, 43, true}, {3.288f, 33, false}, {4.0f, 25, false}, {5.9f, 1, false}};
    std::vector<engine::Ref<kit::HealthControllerBase>> targets;
    for (const Row& row : rows) {
        targets.push_back(At(row.distance));
    }
    auto beyond = At(7.0f);
    bomb->ActiveExplosion();
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto taken = HitsOn(targets[i]);
        ASSERT_EQ(taken.size(), 1u) << rows[i].distance;
        EXPECT_EQ(taken[0].value, rows[i].value) << rows[i].distance;
        EXPECT_EQ(taken[0].activeRagdoll, rows[i].ragdoll) << rows[i].distance;
        EXPECT_EQ(taken[0].damageType, "Player");
        EXPECT_EQ(taken[0].sender, bomb->transform());
    }
    EXPECT_TRUE(HitsOn(beyond).empty());
    EXPECT_FLOAT_EQ(bomb->GetPercentageForce(6.0f, 50.0f), 0.0f) << "the outer radius itself takes nothing";
}

TEST_F(FPSBulletExplodeTest, EqualRadiiGiveFullDamageInsideInsteadOfDividingByZero) {
    // With no band between the radii the falloff would divide by 3 - 3 = 0. The edge at 3 m counts
    // as inside here, whereas with distinct radii the outer edge gives 0.
    bomb->minExplosionRadius = bomb->maxExplosionRadius = 3.0f;
    EXPECT_EQ(bomb->GetPercentageForce(2.0f, 50.0f), 50.0f);
    EXPECT_EQ(bomb->GetPercentageForce(3.0f, 50.0f), 50.0f);
    EXPECT_EQ(bomb->GetPercentageForce(4.0f, 50.0f), 0.0f);
    auto near = At(1.0f);
    bomb->ActiveExplosion();
    ASSERT_EQ(HitsOn(near).size(), 1u);
    EXPECT_EQ(HitsOn(near)[0].value, 50);
}

TEST_F(FPSBulletExplodeTest, OnlyAllowedTagsAreHitAndEachObjectOnceWhateverItsColliders) {
    auto enemy = At(1.0f);
    enemy->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(
        {0.4f, 0.4f, 0.4f}); // a second collider
    // The limb has the right tag and layer but no health component; its hit is still recorded on
    // the enemy it hangs from.
    auto limb = engine::GameObject::Create("Limb");
    limb->SetTag("Enemy");
    limb->SetLayer(15);
    limb->transform()->SetParent(enemy->transform(), false);
    limb->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    auto hostage = At(1.5f, "Hostage");
    auto crate = At(1.5f, "Crate");
    engine::Physics::SyncTransforms();
    bomb->ActiveExplosion();
    EXPECT_EQ(HitsOn(enemy).size(), 2u) << "the body once and its limb, a separate object, once";
    EXPECT_TRUE(HitsOn(hostage).empty());
    EXPECT_TRUE(HitsOn(crate).empty());
}

TEST_F(FPSBulletExplodeTest, ATimedFuseBlowsOnceAfterItsTimeAndTheBodyGoesBackSoonAfter) {
    auto enemy = At(1.0f);
    // Switches to a 3 s fuse, which the InitBullet call below starts.
    bomb->SetTimerMethod(3);
    bomb->InitBullet("Player");
    bomb->StartTimer(); // a second start on a running fuse does nothing
    const float started = engine::Time::time();
    driver.RunSeconds(2.9);
    EXPECT_TRUE(HitsOn(enemy).empty());
    ASSERT_TRUE(driver.RunUntil([&] { return !HitsOn(enemy).empty(); }, 30));
    // Measured from the first start: the extra StartTimer() neither restarted the fuse nor added a
    // second one.
    EXPECT_NEAR(engine::Time::time() - started, 3.0f, 0.02f);
    EXPECT_TRUE(bomb->gameObject()->activeSelf()) << "released 0.1 s after the blast";
    driver.RunSeconds(0.15);
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
    // Still one hit after the body has gone back, so the blast was not repeated.
    EXPECT_EQ(HitsOn(enemy).size(), 1u);
}

TEST_F(FPSBulletExplodeTest, ADestroyedExplosiveWhoseListenersHoldItIsFreed) {
    // Each listener holds a Ref to the object that stores it, a cycle that keeps the explosive
    // alive unless destroying it drops the listeners.
    bomb->onInitTimer = [held = bomb] { held->explosionForce = 0.0f; };
    bomb->onExplode = [held = bomb] { held->explosionForce = 0.0f; };
    const std::weak_ptr<engine::Object> watch = bomb.shared();
    engine::Object::DestroyImmediate(bomb->gameObject());
    // Releases the fixture's own reference, so that only a leftover listener could still keep the
    // object alive.
    bomb.reset();
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace game
