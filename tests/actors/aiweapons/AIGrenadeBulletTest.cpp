/*
 * Checks two pooled explosives, a grenade with a fuse and a bomber's blast that does its damage
 * within InitBullet. The fixture registers a template for each; tests spawn them through
 * PoolManager, pass in the damage and its source with InitBullet, and let the frame driver run
 * time forward. Crates show the damage as lost health, and weightless balls show the push as
 * speed. A grenade goes through contact, fuse, damage, a delayed push and its return to the pool,
 * while the bomber's blast goes through its later stages in successive frames.
 */
#include "actors/aiweapons/AIGrenadeBullet.h"

#include <gtest/gtest.h>

#include <vector>

#include "actors/aiweapons/AIBomBullet.h"
#include "core/framework/pool/PoolManager.h"
#include "data/enums/KillWeaponType.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// A mask with one bit set, 1 << 9 = 512. Objects take the plain layer number 9 instead, so this
// constant and the SetLayer call in Crate must change together.
constexpr int32_t Side = 1 << 9;   // the layer the explosives hurt
// Pairs in the same way with the layer number 11 used in Ball.
constexpr int32_t Loose = 1 << 11; // the layer of the bodies they push
const kit::Attacker Thrower = kit::Attacker::Body(77, 1);

// A floor, and pooled grenades (1 s fuse, 3 s safety return, radii 1 and 4 m) and bomber blasts
// (radius 4 m) hurting layer 9 and pushing layer 11; health crates on layer 9.
class AIExplosiveTest : public kit_test::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Floor();
        engine::Resources::RegisterTemplate("AIExplosiveTest/Grenade", [] {
            auto object = GameObject::Create("Grenade");
            object->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
            object->AddComponent<engine::Rigidbody>();
            auto grenade = object->AddComponent<AIGrenadeBullet>();
            // The fuse runs from the first contact and is shorter than the safety time, so a
            // grenade that lands soon after its spawn explodes before the safety return is due.
            grenade->timeToExplode = 1.0f;
            grenade->timeToDestroy = 3.0f;
            grenade->minExplosionRadius = 1.0f;
            grenade->maxExplosionRadius = 4.0f;
            grenade->applyForceLayer = Loose;
            return object;
        });
        engine::Resources::RegisterTemplate("AIExplosiveTest/Bom", [] {
            auto blast = GameObject::Create("Bom")->AddComponent<AIBomBullet>();
            blast->maxExplosionRadius = 4.0f;
            // The bomber's blast has its damage layer set here because its InitBullet takes none;
            // a grenade gets its layer with InitBullet.
            blast->applyDamageLayer = Side;
            blast->applyForceLayer = Loose;
            return blast->gameObject();
        });
    }
    static Ref<GameObject> Template(const char* name) { return engine::Resources::Load<GameObject>(name); }
    static bool Out(const Ref<GameObject>& object) { return PoolManager::IsSpawned(object); }

    // A grenade thrown by `Thrower` for 40 damage, resting `height` metres above the floor at x = 0.
    Ref<AIGrenadeBullet> Grenade(float height) {
        auto object = PoolManager::SpawnObject(Template("AIExplosiveTest/Grenade"), {0, height, 0},
                                               engine::Quaternion::identity());
        auto grenade = object->GetComponent<AIGrenadeBullet>();
        // Damage and attacker are passed in after every spawn, because a pooled grenade is handed
        // out again for a new throw.
        grenade->InitBullet(40, "Hawk", Side, Thrower);
        return grenade;
    }
    // A 1000-health crate, 0.5 m wide, whose near face is `x` metres out.
    static Ref<kit::HealthControllerBase> Crate(const char* name, float x) {
        auto object = GameObject::Create(name);
        object->SetLayer(9);
        // The centre is half a width further out than the near face: for x = 3.9 the box spans 3.9
        // to 4.4. At y = 0.25 it stands on the floor.
        object->transform()->SetPosition({x + 0.25f, 0.25f, 0});
        object->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        auto health = object->AddComponent<kit::HealthControllerBase>();
        health->maxHealth = 1000.0f;
        // Fills the health up to the new maximum; Lost counts down from that same 1000.
        health->ResetHealth();
        return health;
    }
    static float Lost(const Ref<kit::HealthControllerBase>& health) {
        return 1000.0f - health->currentHealth;
    }
    static Ref<engine::Rigidbody> Ball(float x) {
        auto object = GameObject::Create("ball");
        object->SetLayer(11);
        object->transform()->SetPosition({x, 0.3f, 0});
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
        auto body = object->AddComponent<engine::Rigidbody>();
        // Without gravity and starting at rest, the ball has no speed until something pushes it.
        body->SetUseGravity(false);
        return body;
    }
};

TEST_F(AIExplosiveTest, TheFuseStartsAtTheFirstContactAndReportsUpToItsEndOnce) {
    for (const bool normalized : {false, true}) {
        auto grenade = Grenade(0.5f);
        grenade->timeToExplode = 2.0f;
        grenade->normalizeTime = normalized;
        // The timer reports seconds by default and a fraction of the fuse when normalized, so a 2
        // s fuse ends at 2 or at 1.
        const float end = normalized ? 1.0f : 2.0f;
        std::vector<float> reported;
        int32_t starts = 0;
        int32_t blasts = 0;
        grenade->onInitTimer.AddListener([&] { ++starts; });
        grenade->onUpdateTimer.AddListener([&](float value) { reported.push_back(value); });
        grenade->onExplode.AddListener([&] { ++blasts; });
        // The drop of 0.45 m takes about 0.3 s, so the fuse should end near 2.3 s: it is burning
        // at this 1.0 s mark and over by the 2.5 s mark below.
        driver.RunSeconds(1.0); // fallen and resting on the floor: in contact every step
        EXPECT_TRUE(grenade->inTimer) << normalized;
        EXPECT_EQ(blasts, 0) << normalized;
        driver.RunSeconds(1.5);
        EXPECT_EQ(starts, 1) << normalized;
        EXPECT_EQ(blasts, 1) << normalized;
        ASSERT_GE(reported.size(), 3u) << normalized;
        // Values that rise strictly show that the contacts which follow in every step do not
        // restart the fuse.
        for (std::size_t i = 1; i < reported.size(); ++i) {
            EXPECT_LT(reported[i - 1], reported[i]) << normalized << " at " << i;
        }
        EXPECT_FLOAT_EQ(reported.back(), end) << normalized;
        driver.RunSeconds(0.2);
        EXPECT_FALSE(Out(grenade->gameObject())) << "back 0.1 s after the blast";
        // the pool hands the same grenade out again
        grenade->onInitTimer.RemoveAllListeners();
        // The listeners hold references to this round's local variables, which are gone by the
        // time the grenade is used in the next round.
        grenade->onUpdateTimer.RemoveAllListeners();
        grenade->onExplode.RemoveAllListeners();
    }
}

TEST_F(AIExplosiveTest, TheBlastHurtsEveryObjectInItsRadiusOnceWithTheSameDamageAtAnyDistance) {
    auto near = Crate("near", 0.5f);
    // The near face at 3.9 m is within the 4 m radius although the crate's centre, at 4.15 m, is
    // not.
    auto edge = Crate("at the edge", 3.9f);
    auto outside = Crate("outside", 4.5f);
    auto twoBoxes = Crate("two boxes", -2.0f);
    // A second collider on the same object makes the blast meet it twice; the loss must still be
    // 40 and not 80.
    twoBoxes->gameObject()->AddComponent<engine::BoxCollider>()->SetCenter({0, 0.3f, 0});
    auto grenade = Grenade(0.1f);
    // Covers a fall of 5 cm, about 0.1 s, and the fuse of 1 s.
    driver.RunSeconds(1.3);
    EXPECT_FLOAT_EQ(Lost(near), 40.0f);
    EXPECT_FLOAT_EQ(Lost(edge), 40.0f);
    EXPECT_FLOAT_EQ(Lost(outside), 0.0f);
    EXPECT_FLOAT_EQ(Lost(twoBoxes), 40.0f);
    const kit::DamageInfo& hit = edge->lastDamage();
    EXPECT_EQ(hit.killWeapon, static_cast<int32_t>(KillWeaponType::M67));
    EXPECT_EQ(hit.damageType, "Hawk");
    EXPECT_EQ(hit.attacker, Thrower);
    EXPECT_FALSE(hit.activeRagdoll) << "beyond half the radius";
    // Half of the 4 m radius is 2 m: the near crate at 0.5 m lies within it, the edge crate at 3.9
    // m beyond.
    EXPECT_TRUE(near->lastDamage().activeRagdoll);
    // The hit is placed on the crate's near face, not at its centre.
    EXPECT_NEAR(hit.hitPosition.x, 3.9f, 1e-3f);
}

TEST_F(AIExplosiveTest, ThePushFallsOffBetweenTheRadiiAndComesATenthOfASecondAfterTheBlast) {
    auto grenade = Grenade(0.1f);
    EXPECT_FLOAT_EQ(grenade->GetPercentageForce(0.5f, 10.0f), 10.0f);
    // Between the radii of 1 and 4 m the force falls in a straight line: (4 - 2.5) / (4 - 1) =
    // 0.5, and half of 10 is 5. Closer than 1 m it stays whole, and from 4 m on it is 0.
    EXPECT_FLOAT_EQ(grenade->GetPercentageForce(2.5f, 10.0f), 5.0f);
    EXPECT_FLOAT_EQ(grenade->GetPercentageForce(4.0f, 10.0f), 0.0f);
    EXPECT_FLOAT_EQ(grenade->GetPercentageForce(9.0f, 10.0f), 0.0f);
    auto ball = Ball(2.0f);
    int32_t blasts = 0;
    grenade->onExplode.AddListener([&] { ++blasts; });
    // Single frames stop the clock in the very frame of the blast, when the push must not have
    // come yet.
    while (blasts == 0) {
        driver.RunFrames(1);
    }
    EXPECT_EQ(ball->velocity(), Vector3::zero());
    // Just longer than the delay of 0.1 s between blast and push.
    driver.RunSeconds(0.15);
    EXPECT_GT(ball->velocity().x, 0.0f);
}

// A grenade back from its pool is the same object and blasts anew: what its last blast reached
// is hurt again, and the push and return come again.
TEST_F(AIExplosiveTest, AGrenadeBackFromItsPoolBlastsAnewAndHurtsWhatItReachedBefore) {
    auto crate = Crate("crate", 0.5f);
    auto ball = Ball(2.0f);
    auto first = Grenade(0.1f);
    // Long enough for the fall, the 1 s fuse, the push and the return to the pool.
    driver.RunSeconds(1.5);
    // The rest depends on this: a grenade still out could not be handed out again.
    ASSERT_FALSE(Out(first->gameObject()));
    ASSERT_FLOAT_EQ(Lost(crate), 40.0f);
    // Stopped so that any speed at the end comes from the second blast.
    ball->SetVelocity(Vector3::zero());
    auto second = Grenade(0.1f);
    EXPECT_EQ(second.get(), first.get()) << "the pool's one grenade";
    driver.RunSeconds(1.5);
    // Two blasts of 40 each; a grenade that still remembered the crate from its last use would
    // leave this at 40.
    EXPECT_FLOAT_EQ(Lost(crate), 80.0f);
    EXPECT_GT(ball->velocity().x, 0.0f);
    EXPECT_FALSE(Out(second->gameObject()));
}

TEST_F(AIExplosiveTest, AGrenadeThatNeverLandsGoesBackAfterItsSafetyTimeWithoutExploding) {
    auto grenade = Grenade(2.0f);
    // Hanging 2 m up, the grenade touches nothing, so its fuse never starts.
    grenade->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto crate = Crate("crate", 0.5f);
    // The two checks stand on either side of the 3 s safety time, at 2.9 s and 3.1 s.
    driver.RunSeconds(2.9);
    EXPECT_TRUE(Out(grenade->gameObject()));
    driver.RunSeconds(0.2);
    EXPECT_FALSE(Out(grenade->gameObject()));
    // The crate is well within the 4 m radius, so an explosion on the way back to the pool would
    // show here.
    EXPECT_FLOAT_EQ(Lost(crate), 0.0f);
}

TEST_F(AIExplosiveTest, TheBombersBlastHurtsAtOnceThenPushesAndGoesBackFrameByFrame) {
    auto crate = Crate("crate", 1.0f);
    crate->gameObject()->AddComponent<engine::BoxCollider>()->SetCenter({0, 0.3f, 0});
    auto ball = Ball(2.0f);
    auto blast = PoolManager::SpawnObject(Template("AIExplosiveTest/Bom"), {0, 0.5f, 0},
                                          engine::Quaternion::identity())
                     ->GetComponent<AIBomBullet>();
    // The damage is dealt inside this call: the crate is checked before any frame has run.
    blast->InitBullet(55, "Boomer", Thrower);
    EXPECT_FLOAT_EQ(Lost(crate), 55.0f); // once, for its two boxes
    EXPECT_EQ(crate->lastDamage().killWeapon, static_cast<int32_t>(KillWeaponType::Bom));
    // The crate is within half the radius, where a grenade would set this flag; the bomber's blast
    // does not.
    EXPECT_FALSE(crate->lastDamage().activeRagdoll);
    EXPECT_EQ(crate->lastDamage().attacker, Thrower);
    driver.RunFrames(1); // the boom
    EXPECT_EQ(ball->velocity(), Vector3::zero());
    driver.RunFrames(1); // the push
    EXPECT_GT(ball->velocity().x, 0.0f);
    EXPECT_TRUE(Out(blast->gameObject()));
    // The third frame after InitBullet takes the blast back, one frame after the push.
    driver.RunFrames(1);
    EXPECT_FALSE(Out(blast->gameObject()));
}

} // namespace
