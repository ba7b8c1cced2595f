/*
 * Checks how a ragdoll moves a body's limbs between two states: kinematic triggers while it lives,
 * solid simulated bodies once it is limp. The fixture leaves the body inactive, so a test can
 * still change settings or add components before activating it and then calling ActivateRagdoll
 * and ResetRagdoll. Results are read back from the limbs' own colliders, rigid bodies, tags and
 * transforms. The gun is built like a limb and serves as the control that the ragdoll must leave
 * untouched.
 */
#include "actors/Ragdoll.h"

#include <gtest/gtest.h>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/platform/engine/physics/PhysicsFixture.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// A body "Enemy" with hips, a head under them and a gun tagged "Weapon" under the hips, each
// with a rigid body and a collider. The ragdoll is set up while the body is inactive, as a
// template's reader does, and wakes when the body is activated.
class RagdollTest : public kit_test::KitFixture {
protected:
    Ref<GameObject> body;
    Ref<Ragdoll> ragdoll;
    // The limbs are held by their rigid bodies; colliders, transforms and tags are reached through
    // these.
    Ref<engine::Rigidbody> hips, head, gun;

    void SetUp() override {
        KitFixture::SetUp();
        body = GameObject::Create("body");
        body->SetTag("Enemy");
        body->SetActive(false);
        hips = Limb("hips", body->transform(), {0, 1, 0});
        head = Limb("head", hips->transform(), {0, 0.7f, 0});
        gun = Limb("gun", hips->transform(), {0.3f, 0, 0.3f});
        gun->gameObject()->SetTag("Weapon");
        // Set by hand so that a change would show: going limp turns kinematic off for the limbs,
        // and the gun must still have it on.
        gun->SetIsKinematic(true);
        ragdoll = body->AddComponent<Ragdoll>();
        ragdoll->characterHips = hips->transform();
        ragdoll->headBone = head->transform();
        // With this on, activation itself would make the body limp and the living state could not
        // be observed.
        ragdoll->autoTrigger = false;
        // Equal ends leave a single possible strength, which lets the push of one life be compared
        // with that of the next.
        ragdoll->fouceMin = ragdoll->fouceMax = 30.0f;
    }
    // Boxes are 0.3 m wide and the head sits 0.7 m above the hips, so those two start 0.4 m apart
    // and do not push each other away when they turn solid.
    static Ref<engine::Rigidbody> Limb(const char* name, const Ref<engine::Transform>& parent,
                                       Vector3 local) {
        auto object = GameObject::Create(name);
        object->transform()->SetParent(parent, false);
        object->transform()->SetLocalPosition(local);
        object->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
        return object->AddComponent<engine::Rigidbody>();
    }
    static bool IsTrigger(const Ref<engine::Rigidbody>& limb) {
        return limb->GetComponent<engine::BoxCollider>()->isTrigger();
    }
};

TEST_F(RagdollTest, WhileAliveLimbsAreKinematicTriggersWithTheBodysTagAndTheGunIsNoLimb) {
    body->SetActive(true);
    EXPECT_FALSE(ragdoll->ragdolled());
    // Three rigid bodies lie under the body, but the one tagged as a weapon is not counted.
    EXPECT_EQ(ragdoll->bodyParts().size(), 2u); // hips and head
    EXPECT_TRUE(hips->isKinematic());
    EXPECT_TRUE(head->isKinematic());
    EXPECT_TRUE(IsTrigger(head));
    EXPECT_EQ(head->gameObject()->tag(), "Enemy");
    EXPECT_EQ(gun->gameObject()->tag(), "Weapon");
    EXPECT_FALSE(IsTrigger(gun));
}

TEST_F(RagdollTest, GoingLimpMakesLimbsSolidButLeavesTheGunAsItWas) {
    body->SetActive(true);
    ragdoll->ActivateRagdoll();
    EXPECT_TRUE(ragdoll->ragdolled());
    EXPECT_FALSE(head->isKinematic());
    EXPECT_FALSE(IsTrigger(head));
    EXPECT_TRUE(gun->isKinematic());
    EXPECT_FALSE(IsTrigger(gun));
    // The reset must restore both halves of the living state, kinematic and trigger.
    ragdoll->ResetRagdoll();
    EXPECT_FALSE(ragdoll->ragdolled());
    EXPECT_TRUE(head->isKinematic());
    EXPECT_TRUE(IsTrigger(head));
}

// A living body's hit boxes sit inside its capsule: the step pairs them with neither the capsule
// nor each other; limp, they meet both again, and a reset sets them apart once more.
TEST_F(RagdollTest, LivingLimbsNeverPairWithTheirOwnBodyButLimpOnesDo) {
    auto capsule = body->AddComponent<engine::CapsuleCollider>();
    // Centred at y = 1 and 2 m high, the capsule spans y = 0 to 2. The head's box spans 1.55 to
    // 1.85, well inside it, so an unfiltered pair would be reported at once.
    capsule->SetCenter({0, 1, 0});
    capsule->SetHeight(2.0f);
    capsule->SetRadius(0.4f);
    // The recorder is added before activation so that contacts of the very first step are heard
    // too.
    auto heard = head->gameObject()->AddComponent<physics_test::ContactRecorder>();
    body->SetActive(true);
    driver.RunSeconds(0.2);
    EXPECT_TRUE(heard->calls.empty()); // the head (a trigger) lies within the capsule
    const auto& headBox = *head->GetComponent<engine::Collider>();
    const auto& hipsBox = *hips->GetComponent<engine::Collider>();
    const auto& gunBox = *gun->GetComponent<engine::Collider>();
    // Reads both pairs afresh on each call: head against capsule, then head against hips.
    auto apart = [&] {
        return std::pair{engine::Physics::GetIgnoreCollision(headBox, *capsule),
                         engine::Physics::GetIgnoreCollision(headBox, hipsBox)};
    };
    EXPECT_EQ(apart(), std::pair(true, true));
    EXPECT_FALSE(engine::Physics::GetIgnoreCollision(gunBox, *capsule)); // the gun is no limb
    ragdoll->ActivateRagdoll();
    EXPECT_EQ(apart(), std::pair(false, false));
    ragdoll->ResetRagdoll();
    EXPECT_EQ(apart(), std::pair(true, true));
}

// Animators pose no bones, so a body with one is put back by hand as well (its animator on again).
TEST_F(RagdollTest, AResetPutsTheFallenLimbsBackInTheirPoseWithOrWithoutAnAnimator) {
    for (const bool withAnimator : {false, true}) {
        SCOPED_TRACE(withAnimator ? "with an animator" : "without an animator");
        if (withAnimator) {
            // The second round needs a new inactive body, so the fixture is rebuilt by hand. The
            // framework's own TearDown at the end then matches this second SetUp.
            TearDown();
            SetUp();
            body->AddComponent<engine::Animator>();
        }
        body->SetActive(true);
        ragdoll->ActivateRagdoll();
        driver.RunSeconds(1.0); // the limbs fall
        // Unless the head has really moved by more than 1 cm, the pose checks after the reset
        // would prove nothing.
        ASSERT_GT(Vector3::Distance(head->transform()->localPosition(), {0, 0.7f, 0}), 0.01f);
        ragdoll->ResetRagdoll();
        // The expected values are the local positions that SetUp gave the limbs.
        EXPECT_EQ(hips->transform()->localPosition(), Vector3(0, 1, 0));
        EXPECT_EQ(head->transform()->localPosition(), Vector3(0, 0.7f, 0));
        EXPECT_EQ(head->transform()->localRotation(), engine::Quaternion::identity());
        // Speed left over from the fall must be gone as well, or it would carry into the next
        // life.
        EXPECT_EQ(head->velocity(), Vector3::zero());
        if (withAnimator) {
            EXPECT_TRUE(body->GetComponent<engine::Animator>()->enabled());
        }
    }
}

TEST_F(RagdollTest, TheHeadIsPushedOncePerLife) {
    body->SetActive(true);
    ragdoll->ActivateRagdoll();
    // Read before any frame runs, so the speed comes from the push alone and not from gravity.
    const float pushed = head->velocity().magnitude();
    EXPECT_GT(pushed, 0.0f);
    // A second call on a limp body must add nothing; another push of the same strength would raise
    // the speed.
    ragdoll->ActivateRagdoll();
    EXPECT_FLOAT_EQ(head->velocity().magnitude(), pushed);
    ragdoll->ResetRagdoll();
    // Starting again from rest makes the new life's speed comparable with the first.
    head->SetVelocity(Vector3::zero());
    ragdoll->ActivateRagdoll();
    EXPECT_NEAR(head->velocity().magnitude(), pushed, 1e-3f);
}

TEST_F(RagdollTest, AutoTriggerGoesLimpAsSoonAsTheBodyIsCreated) {
    // Overrides the fixture's setting while the body is still inactive; no ActivateRagdoll call
    // and no frame are needed after that.
    ragdoll->autoTrigger = true;
    body->SetActive(true);
    EXPECT_TRUE(ragdoll->ragdolled());
    EXPECT_TRUE(ragdoll->isActive());
}

TEST_F(RagdollTest, LimbTagsFollowTheSideAndADeadBodysLimbsStopCountingForEither) {
    body->SetActive(true);
    const std::pair<FactionType, const char*> rows[] = {{FactionType::T, "Enemy"},
                                                        {FactionType::VB, "CompanionAI"},
                                                        {FactionType::Zombie, "Zombie"},
                                                        {FactionType::Neutral, "DeadAI"}};
    for (const auto& [side, tag] : rows) {
        // The same body is retagged in every round, so each call must replace the tag of the one
        // before.
        ragdoll->SetBodypartTag(side);
        EXPECT_EQ(head->gameObject()->tag(), tag);
        EXPECT_EQ(hips->gameObject()->tag(), tag);
    }
}

} // namespace
