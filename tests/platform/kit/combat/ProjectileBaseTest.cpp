/*
 * Flies a ProjectileBase past crates and reads the damage from the health they lose. SetUp
 * launches the shot before the crates exist, which works because nothing moves until a test runs
 * frames. For the same reason destroyOnHit and ignoreTags may still be set after Launch. A shot
 * ends at its first hit, or at maxDistance when destroyOnHit is off.
 */
#include "platform/kit/combat/ProjectileBase.h"

#include <gtest/gtest.h>

#include "platform/engine/physics/BoxCollider.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "tests/platform/kit/KitFixture.h"

using namespace kit;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// A shot flying along +z at 60 m/s (1 m a frame) from z = 0 towards crates with health.
class ProjectileBaseTest : public kit_test::KitFixture {
protected:
    Ref<ProjectileBase> shot;

    void SetUp() override {
        KitFixture::SetUp();
        shot = GameObject::Create("shot")->AddComponent<ProjectileBase>();
        // Equal bounds leave 40 as the one possible damage before the drop-off.
        shot->minDamage = shot->maxDamage = 40;
        shot->dropOffDistance = 10.0f;
        shot->maxDistance = 30.0f;
        shot->damage.attacker = Attacker::Player();
        shot->Launch({0, 1, 0}, {0, 0, 60});
    }
    // Health of 1000 outlasts the hits, so the loss can be read as a plain difference. The box is
    // 0.5 deep, so its near face lies at z - 0.25, and that is where the distance of a hit is
    // measured.
    static Ref<HealthControllerBase> Crate(const char* name, float z, const char* tag = "Untagged") {
        auto object = GameObject::Create(name);
        object->SetTag(tag);
        object->transform()->SetPosition({0, 1, z});
        object->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 0.5f});
        auto health = object->AddComponent<HealthControllerBase>();
        health->maxHealth = 1000.0f;
        health->ResetHealth();
        return health;
    }
};

TEST_F(ProjectileBaseTest, FullDamageInsideTheDropOffThenLessTowardsHalfAtTheEndOfItsRange) {
    // The shot has to pass through the near crate to reach the far one.
    shot->destroyOnHit = false;
    auto near = Crate("near", 5.5f);
    auto far = Crate("far", 20.75f); // its face lies 20.5 m out, 10.5 m past the drop-off
    // 25 m of flight: beyond the far face at 20.5, still short of the range of 30.
    driver.RunFrames(25);
    EXPECT_FLOAT_EQ(1000.0f - near->currentHealth, 40.0f);
    EXPECT_FLOAT_EQ(1000.0f - far->currentHealth, 29.0f); // 40 x (1 - 0.5 x 10.5 / 20) = 29.5, cut
}

TEST_F(ProjectileBaseTest, AShotThatHitsEndsThere) {
    auto crate = Crate("crate", 5.0f);
    driver.RunFrames(10);
    EXPECT_FLOAT_EQ(crate->currentHealth, 960.0f);
    // The reference tests false once the shot is destroyed.
    EXPECT_FALSE(shot);
}

TEST_F(ProjectileBaseTest, IgnoredTagsAreFlownPastAndAShotThatKeepsFlyingEndsAtItsRange) {
    shot->ignoreTags.Add("Player");
    shot->destroyOnHit = false;
    auto own = Crate("own side", 3.0f, "Player");
    auto first = Crate("first", 6.0f);
    auto second = Crate("second", 9.0f);
    driver.RunFrames(40);
    EXPECT_FLOAT_EQ(own->currentHealth, 1000.0f);
    EXPECT_FLOAT_EQ(first->currentHealth, 960.0f);
    EXPECT_FLOAT_EQ(second->currentHealth, 960.0f);
    EXPECT_FALSE(shot); // 30 m flown
}

} // namespace
