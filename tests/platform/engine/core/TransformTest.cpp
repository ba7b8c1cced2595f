/*
 * Pins down the transform conventions that the rest of the engine relies on: the order and sign of
 * rotations, how a child pose composes with its parent, and what re-parenting keeps. The tests
 * build small hierarchies and compare poses worked out by hand. Only one of them adds a behaviour,
 * to see the callbacks that a change of parent causes; none runs a frame, so the effects must show
 * as soon as the call returns.
 */
#include "platform/engine/core/Transform.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/system/Log.h"
#include "tests/platform/engine/core/Recorder.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class TransformTest : public EngineTest {};

// Compares each component with a tolerance of 0.001, because angles pass through quaternions and
// trigonometry and do not come back exact. The text names the failing row or step.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

TEST_F(TransformTest, EulerAnglesAreDegreesAppliedZThenXThenYAndReadBackFrom0To360) {
    // One object serves all rows, as setting the angles replaces the whole rotation and nothing
    // carries over from the row before.
    struct Row {
        const char* name;
        Vector3 set;
        Vector3 readBack;
        Vector3 forward;
    };
    // Forward is (sin yaw * cos pitch, -sin pitch, cos yaw * cos pitch), and roll drops out since
    // it is applied first, about forward itself. For pitch 10 and yaw 20 that is (0.342 * 0.985,
    // -0.174, 0.940 * 0.985) = (0.3368, -0.1736, 0.9254).
    const Row rows[] = {
        {"yaw turns forward to the right", {0, 90, 0}, {0, 90, 0}, {1, 0, 0}},
        {"positive pitch looks down", {30, 0, 0}, {30, 0, 0}, {0, -0.5f, 0.866f}},
        {"negative angles read back positive", {-90, 0, 0}, {270, 0, 0}, {0, 1, 0}},
        {"roll leaves forward alone", {0, 0, 45}, {0, 0, 45}, {0, 0, 1}},
        {"all three", {10, 20, 30}, {10, 20, 30}, {0.3368f, -0.1736f, 0.9254f}},
    };
    auto object = GameObject::Create("A");
    Transform& transform = *object->transform();
    for (const Row& row : rows) {
        transform.SetEulerAngles(row.set);
        ExpectNear(transform.eulerAngles(), row.readBack, row.name);
        ExpectNear(transform.forward(), row.forward, row.name);
    }
}

TEST_F(TransformTest, ChildPosesComposeWithTheParentAndConvertBothWays) {
    auto parent = GameObject::Create("P");
    auto child = GameObject::Create("C");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({0, 0, 1});

    // The local point (0, 0, 1) is scaled to (0, 0, 2), turned by the 90 degree yaw to (2, 0, 0),
    // then moved by 10 along x. Another order of these steps would give another point.
    ExpectNear(child->transform()->position(), {12, 0, 0}, "scaled, turned, moved");
    ExpectNear(parent->transform()->InverseTransformPoint({12, 0, 0}), {0, 0, 1}, "inverse");
    ExpectNear(parent->transform()->TransformDirection({0, 0, 1}), {1, 0, 0}, "direction: rotation only");
    ExpectNear(parent->transform()->TransformVector({0, 0, 1}), {2, 0, 0}, "vector: rotation and scale");

    // The way back undoes the steps in reverse: (10, 4, 0) less the parent position is (0, 4, 0),
    // the yaw leaves the y axis alone, and half of 4 is 2.
    child->transform()->SetPosition({10, 4, 0});
    ExpectNear(child->transform()->localPosition(), {0, 2, 0}, "world set through the parent");
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalPoseAsAsked) {
    auto parent = GameObject::Create("P");
    parent->transform()->SetPosition({5, 0, 0});
    auto kept = GameObject::Create("Kept");
    kept->transform()->SetPosition({1, 1, 1});
    // Keeping the world pose means rewriting the local one: 1 - 5 = -4 on x.
    kept->transform()->SetParent(parent->transform(), true);
    ExpectNear(kept->transform()->position(), {1, 1, 1}, "world pose stays");
    ExpectNear(kept->transform()->localPosition(), {-4, 1, 1}, "local recomputed");

    auto local = GameObject::Create("Local");
    local->transform()->SetPosition({1, 1, 1});
    // Keeping the local pose lets the object jump in the world: 1 + 5 = 6 on x.
    local->transform()->SetParent(parent->transform(), false);
    ExpectNear(local->transform()->position(), {6, 1, 1}, "local pose stays");

    // Without a second argument the world pose is kept, so the object does not move when it leaves
    // its parent.
    kept->transform()->SetParent(nullptr);
    ExpectNear(kept->transform()->position(), {1, 1, 1}, "back to a root");
    EXPECT_EQ(kept->scene(), parent->scene());
}

TEST_F(TransformTest, AnObjectCannotGoUnderItselfOrItsDescendant) {
    auto a = GameObject::Create("A");
    auto b = GameObject::Create("B");
    b->transform()->SetParent(a->transform());
    LogCapture log;
    // Either call would close a loop in the hierarchy. Both must leave the links as they were,
    // with A a root and B its child.
    a->transform()->SetParent(b->transform());
    a->transform()->SetParent(a->transform());
    EXPECT_FALSE(a->transform()->parent());
    EXPECT_EQ(b->transform()->parent(), a->transform());
    EXPECT_TRUE(log.Contains("'A' cannot go under 'B'"));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivatesTheSubtree) {
    auto off = GameObject::Create("Off");
    off->SetActive(false);
    auto mover = GameObject::Create("M");
    mover->AddComponent<Recorder>();
    // Drops the calls made by adding the recorder, so that the check below sees only what the two
    // re-parentings cause.
    TakeCalls();
    mover->transform()->SetParent(off->transform());
    EXPECT_FALSE(mover->activeInHierarchy());
    // The mover itself was never switched off, so leaving the inactive parent is enough to enable
    // its behaviours again.
    mover->transform()->SetParent(nullptr);
    EXPECT_THAT(TakeCalls(), ElementsAre("M.OnDisable", "M.OnEnable"));
}

TEST_F(TransformTest, LookAtAndRotateTurnTheObject) {
    auto object = GameObject::Create("A");
    Transform& transform = *object->transform();
    transform.SetPosition({1, 0, 1});
    // The argument is a point in the world, not a direction: (1, 0, 5) - (1, 0, 1) points along
    // +z.
    transform.LookAt(Vector3(1, 0, 5));
    ExpectNear(transform.forward(), {0, 0, 1}, "look ahead");
    transform.LookAt(Vector3(-3, 0, 1));
    ExpectNear(transform.forward(), {-1, 0, 0}, "look left");

    transform.SetRotation(Quaternion::Euler(0, 0, 90));
    transform.Rotate({0, 90, 0}, Space::Self); // yaw first in local space, then the roll
    // The yaw takes forward from +z to +x, then the 90 degree roll takes +x to +y.
    ExpectNear(transform.forward(), {0, 1, 0}, "self");
    transform.SetRotation(Quaternion::Euler(0, 0, 90));
    transform.Rotate({0, 90, 0}, Space::World);
    // In world space the yaw comes after the roll. The roll leaves +z in place, so the yaw alone
    // decides and forward ends at +x.
    ExpectNear(transform.forward(), {1, 0, 0}, "world");
}

TEST_F(TransformTest, ChildrenAreFoundByNameOrPathAndKeepTheirSiblingOrder) {
    auto root = GameObject::Create("Root");
    auto arm = GameObject::Create("Arm");
    auto hand = GameObject::Create("Hand");
    auto leg = GameObject::Create("Leg");
    arm->transform()->SetParent(root->transform());
    leg->transform()->SetParent(root->transform());
    hand->transform()->SetParent(arm->transform());

    EXPECT_EQ(root->transform()->Find("Arm/Hand"), hand->transform());
    EXPECT_FALSE(root->transform()->Find("Hand")) << "Find looks at direct children only";
    // The index follows the order of SetParent calls under this parent: Arm is 0 and Leg is 1.
    // Hand was created before Leg but sits one level deeper and does not count.
    EXPECT_EQ(leg->transform()->GetSiblingIndex(), 1);
    leg->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), leg->transform());
    LogCapture log;
    // An index past the end gives a null result and a log entry rather than a crash.
    EXPECT_FALSE(root->transform()->GetChild(5));
    EXPECT_TRUE(log.Contains("'Root' has no child 5"));
}

} // namespace
} // namespace engine::test
