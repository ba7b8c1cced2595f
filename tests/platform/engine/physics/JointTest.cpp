/*
 * Hangs rod-shaped bodies from one another by joints, steps the physics world and checks that they
 * stay joined, turn within their limits, or fall free when the joint's data is bad. Rod places a
 * body by its top end, and Join puts the joint on the lower body with the upper one as its
 * connected body. The tests step the world before they ask whether a joint is connected or
 * refused.
 */
#include "platform/engine/physics/Joint.h"

#include <cmath>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/system/Log.h"
#include "tests/platform/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class JointTest : public PhysicsFixture {
protected:
    // A 0.2 x 1 x 0.2 rod body whose top end is at `top`.
    Ref<Rigidbody> Rod(const std::string& name, Vector3 top, bool kinematic) {
        // The transform is at the rod's centre, so half the 1 m length comes off: a top at y 5
        // puts the centre at 4.5 and the bottom end at 4, where the next rod's top goes.
        auto rod = Box(name, top - Vector3(0, 0.5f, 0), {0.2f, 1.0f, 0.2f});
        auto body = rod->gameObject()->AddComponent<Rigidbody>();
        body->SetIsKinematic(kinematic);
        return body;
    }
    // Joins `lower` to `upper` at the lower rod's top end.
    static Ref<Joint> Join(const Ref<Rigidbody>& lower, const Ref<Rigidbody>& upper, JointKind kind) {
        auto joint = lower->gameObject()->AddComponent<Joint>();
        joint->kind = kind;
        joint->connectedBody = upper;
        // The anchor is in the lower rod's own space, 0.5 up from its centre. The hinge's axis is
        // z, across the rod; the cone's runs down its length.
        joint->anchor = Vector3(0, 0.5f, 0);
        joint->axis = kind == JointKind::Hinge ? Vector3(0, 0, 1) : Vector3(0, -1, 0);
        return joint;
    }
    static float TopGap(const Ref<Rigidbody>& lower, const Ref<Rigidbody>& upper) {
        // Both ends are taken to world space, so the gap is near zero while the joint holds,
        // however the rods are turned. The offsets fit the 1 m length that Rod gives.
        const Vector3 lowerTop = lower->transform()->TransformPoint(Vector3(0, 0.5f, 0));
        const Vector3 upperBottom = upper->transform()->TransformPoint(Vector3(0, -0.5f, 0));
        return (lowerTop - upperBottom).magnitude();
    }
};

TEST_F(JointTest, AChainHungFromAFixedRodSwingsButStaysJoinedAtItsAnchors) {
    auto fixed = Rod("fixed", {0, 5, 0}, true);
    auto middle = Rod("middle", {0, 4, 0}, false);
    auto end = Rod("end", {0, 3, 0}, false);
    auto cone = Join(middle, fixed, JointKind::ConeTwist);
    Join(end, middle, JointKind::ConeTwist);
    middle->SetVelocity({4, 0, 0});
    end->SetVelocity({-3, 0, 2});
    // 150 steps of 0.02 s make 3 s, long enough for a rod that came loose to drop far below y 1
    // from its start at 2.5.
    Step(150);
    EXPECT_TRUE(cone->isConnected());
    EXPECT_EQ(PhysicsWorld::Instance().connectedJointCount(), 2u);
    EXPECT_LT(TopGap(middle, fixed), 0.05f);
    EXPECT_LT(TopGap(end, middle), 0.05f);
    EXPECT_GT(end->transform()->position().y, 1.0f) << "held up, not fallen";
}

TEST_F(JointTest, AHingeTurnsOnlyAboutItsAxisAndWithinItsLimits) {
    auto fixed = Rod("fixed", {0, 5, 0}, true);
    auto arm = Rod("arm", {0, 4, 0}, false);
    auto hinge = Join(arm, fixed, JointKind::Hinge);
    hinge->lowLimit = -30.0f;
    hinge->highLimit = 30.0f;
    arm->SetVelocity({6, 0, 3}); // across the hinge's plane and along its axis
    Step(100);
    // At rest this is (0, -1, 0). A turn about z makes |x| the sine of the angle: 0.5 at 30
    // degrees, about 0.57 at the bound of 35. The z part leaves zero when the arm tilts out of the
    // plane.
    const Vector3 down = arm->transform()->rotation() * Vector3(0, -1, 0);
    EXPECT_NEAR(down.z, 0.0f, 0.05f) << "no turn out of the hinge's plane";
    EXPECT_LT(std::abs(down.x), std::sin(35.0f * Mathf::Deg2Rad)) << "within 30 degrees (and a little give)";
    EXPECT_LT(TopGap(arm, fixed), 0.05f);
}

TEST_F(JointTest, TwoKinematicBodiesNeedNoConstraintUntilOneMovesByForces) {
    auto fixed = Rod("fixed", {0, 5, 0}, true);
    auto limb = Rod("limb", {0, 4, 0}, true);
    auto joint = Join(limb, fixed, JointKind::ConeTwist);
    Step();
    EXPECT_FALSE(joint->isConnected());
    limb->SetIsKinematic(false);
    Step();
    EXPECT_TRUE(joint->isConnected());
    limb->SetIsKinematic(true);
    Step();
    EXPECT_FALSE(joint->isConnected());
    // A connected body that goes takes the constraint with it.
    limb->SetIsKinematic(false);
    Step();
    Object::DestroyImmediate(fixed->gameObject());
    Step(3);
    EXPECT_FALSE(joint->isConnected());
}

TEST_F(JointTest, BadJointDataIsRefusedWithAnErrorNamingTheObject) {
    struct Row {
        const char* name;
        void (*spoil)(Joint&);
        const char* problem;
    };
    const Row rows[] = {
        {"no connected body", [](Joint& j) { j.connectedBody = nullptr; }, "no connected body"},
        {"itself", [](Joint& j) { j.connectedBody = j.GetComponent<Rigidbody>(); }, "its own body"},
        {"a zero axis", [](Joint& j) { j.axis = Vector3::zero(); }, "axis"},
        {"a swing past 180", [](Joint& j) { j.swingLimit = 200.0f; }, "0..180"},
        {"a negative twist", [](Joint& j) { j.twistLimit = -5.0f; }, "0..180"},
        {"hinge limits the wrong way round",
         [](Joint& j) {
             j.kind = JointKind::Hinge;
             j.lowLimit = 20.0f;
             j.highLimit = -20.0f;
         },
         "the low one first"},
        {"an unknown kind", [](Joint& j) { j.kind = static_cast<JointKind>(7); }, "unknown kind"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows reuse the same names and places, so each starts with a reset engine and a new log
        // capture; an earlier row's body or message cannot satisfy a later check.
        engine::Runtime::Reset();
        LogCapture log;
        auto fixed = Rod("fixed", {0, 5, 0}, true);
        auto limb = Rod("limb", {0, 4, 0}, false);
        auto joint = Join(limb, fixed, JointKind::ConeTwist);
        row.spoil(*joint);
        // One second of steps: the limb's centre starts at y 3.5 and must drop more than 1.5 m to
        // pass the last check, which a working joint would prevent.
        Step(50);
        EXPECT_TRUE(joint->isRefused());
        EXPECT_FALSE(joint->isConnected());
        EXPECT_TRUE(log.Contains("the joint on 'limb' is refused")) << "names the object";
        EXPECT_TRUE(log.Contains(row.problem));
        EXPECT_LT(limb->transform()->position().y, 2.0f) << "the limb falls free";
    }
    // A joint on an object without a body of its own.
    LogCapture log;
    auto fixed = Rod("fixed2", {0, 5, 0}, true);
    // The connected body is a good one, so the lack of a Rigidbody beside the joint is what gets
    // it refused.
    auto loose = Box("loose", {0, 3, 0}, {1, 1, 1})->gameObject()->AddComponent<Joint>();
    loose->connectedBody = fixed;
    Step();
    EXPECT_TRUE(loose->isRefused());
    EXPECT_TRUE(log.Contains("no rigid body on its object"));
}

TEST_F(JointTest, ACopiedBodyPairKeepsItsJointOnTheCopiedBodies) {
    auto root = GameObject::Create("pair");
    auto fixed = Rod("fixed", {0, 5, 0}, true);
    auto limb = Rod("limb", {0, 4, 0}, false);
    fixed->transform()->SetParent(root->transform(), true);
    limb->transform()->SetParent(fixed->transform(), true);
    Join(limb, fixed, JointKind::ConeTwist);
    Ref<GameObject> copy = Object::Instantiate(root);
    copy->transform()->SetPosition({10, 0, 0});
    Step(60);
    Ref<Joint> copied = copy->GetComponentInChildren<Joint>();
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->isConnected());
    // The original fixed rod has root as its parent, so finding the copy here shows that
    // connectedBody was turned to the copied rod.
    EXPECT_EQ(copied->connectedBody->gameObject()->transform()->parent(), copy->transform());
    EXPECT_EQ(PhysicsWorld::Instance().connectedJointCount(), 2u);
}

} // namespace
