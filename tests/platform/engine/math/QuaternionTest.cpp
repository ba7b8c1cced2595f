/*
 * Checks rotations by what they do to vectors and by comparison with rotations built another way,
 * because one rotation has two quaternions and many Euler triples. ExpectSameRotation ignores the
 * quaternion's sign, while ExpectNear compares components and so also pins which Euler triple is
 * read back. Angles are in degrees, and products apply their right-hand factor first. Both helpers
 * take a name so that a failure inside a loop shows its case.
 */
#include "platform/engine/math/Quaternion.h"

#include <gtest/gtest.h>

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Same rotation (q and -q are equal) within float noise.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, const std::string& name) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // limit accepts a difference of roughly half a degree.
    EXPECT_GT(std::fabs(Quaternion::Dot(a, b)), 1.0f - 1e-5f) << name;
}

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& name,
                float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << name;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << name;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << name;
}

} // namespace

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Mixed angles are needed because single-axis rotations come out the same in any order. The
    // set also has a pitch near the vertical (89) and one past it (200).
    const Vector3 angles[] = {{30, 45, 60}, {-20, 170, 5}, {89, -30, 120}, {0, 0, 90}, {200, 10, -45}};
    for (const Vector3& a : angles) {
        Quaternion composed = Quaternion::AngleAxis(a.y, Vector3::up()) *
                              Quaternion::AngleAxis(a.x, Vector3::right()) *
                              Quaternion::AngleAxis(a.z, Vector3::forward());
        ExpectSameRotation(Quaternion::Euler(a), composed,
                           "angles " + std::to_string(a.x) + "," + std::to_string(a.y) + "," +
                               std::to_string(a.z));
    }
}

TEST(Quaternion, PositiveAnglesTurnTheAxesTheLeftHandedWay) {
    struct Row {
        const char* name;
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // The last row depends on the order: roll takes right to up, pitch takes up to forward, and
    // yaw takes forward back to right.
    const Row rows[] = {
        {"yaw turns forward to right", {0, 90, 0}, Vector3::forward(), Vector3::right()},
        {"pitch tips forward down", {90, 0, 0}, Vector3::forward(), Vector3::down()},
        {"roll turns right to up", {0, 0, 90}, Vector3::right(), Vector3::up()},
        {"roll then pitch then yaw", {90, 90, 90}, Vector3::right(), Vector3::right()},
    };
    for (const Row& row : rows) {
        ExpectNear(Quaternion::Euler(row.euler) * row.input, row.expected, row.name);
    }
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    struct Row {
        const char* name;
        Vector3 input;
        Vector3 expected;
    };
    // Pitch reads back within 90 degrees of level, as 0 to 90 or 270 to 360. An input of 100 is
    // past the vertical, so it returns as 180 - 100 = 80 with yaw and roll each turned by 180.
    const Row rows[] = {
        {"plain", {30, 45, 60}, {30, 45, 60}},
        {"negative pitch", {-10, 0, 0}, {350, 0, 0}},
        {"negative yaw and roll", {0, -90, -30}, {0, 270, 330}},
        {"more than a turn", {0, 370, 0}, {0, 10, 0}},
        {"pitch past the vertical flips yaw and roll", {100, 0, 0}, {80, 180, 180}},
        {"zero", {0, 0, 0}, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        ExpectNear(Quaternion::Euler(row.input).eulerAngles(), row.expected, row.name, 2e-3f);
    }
}

TEST(Quaternion, EulerAnglesAtGimbalLockFoldRollIntoYaw) {
    struct Row {
        const char* name;
        Vector3 input;
        Vector3 expected;
    };
    // At a pitch of 90 or -90, yaw and roll turn about the same line, so only their combination
    // survives. Roll is reported as 0 and yaw takes it all: 30 - 20 = 10 looking down, 30 + 20 =
    // 50 looking up.
    const Row rows[] = {
        {"straight down, no roll", {90, 30, 0}, {90, 30, 0}},
        {"straight down, roll subtracts", {90, 30, 20}, {90, 10, 0}},
        {"straight up, roll adds", {-90, 30, 20}, {270, 50, 0}},
    };
    for (const Row& row : rows) {
        Quaternion q = Quaternion::Euler(row.input);
        Vector3 back = q.eulerAngles();
        // The tolerance is wider here because the sine is nearly flat at the vertical, so tiny
        // float errors become larger errors in the angle.
        ExpectNear(back, row.expected, row.name, 0.05f);
        // Folding roll into yaw may change the numbers but must keep the rotation.
        ExpectSameRotation(Quaternion::Euler(back), q, row.name);
    }
}

TEST(Quaternion, EulerRoundTripsToTheSameRotationOverAGrid) {
    // The pitch steps land on -90 and 90, so the grid includes gimbal lock as well as ordinary
    // angles and turns beyond 180.
    for (float x = -180; x <= 180; x += 45) {
        for (float y = -360; y <= 360; y += 60) {
            for (float z = -180; z <= 180; z += 75) {
                Quaternion q = Quaternion::Euler(x, y, z);
                Vector3 back = q.eulerAngles();
                std::string name = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z);
                for (float component : {back.x, back.y, back.z}) {
                    ASSERT_GE(component, 0.0f) << name;
                    // The upper bound is strict. Adding 360 to a tiny negative angle such as -1e-6
                    // rounds to exactly 360.0f, which has to be brought back to 0.
                    ASSERT_LT(component, 360.0f) << name;
                }
                // Rotations are compared, not angles, since a pitch such as 180 reads back as a
                // different triple.
                ExpectSameRotation(Quaternion::Euler(back), q, name);
            }
        }
    }
}

TEST(Quaternion, LookRotationPointsForwardAlongTheDirectionAndKeepsUpUp) {
    // None of these is vertical. For a vertical direction the rotated up vector would lie flat,
    // and the up.y check below could not hold.
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-3, -2, 0.5f}};
    for (const Vector3& d : directions) {
        Quaternion q = Quaternion::LookRotation(d);
        std::string name = std::to_string(d.x) + "," + std::to_string(d.y) + "," + std::to_string(d.z);
        ExpectNear(q * Vector3::forward(), d.normalized(), name);
        Vector3 up = q * Vector3::up();
        EXPECT_GT(up.y, 0.0f) << name;
        EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f) << name; // no roll
    }
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0), "right");
}

TEST(Quaternion, LookRotationHandlesDegenerateInputs) {
    // A zero vector has no direction to normalise, so the result falls back to no rotation.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity(), "zero forward");
    // Up parallel to forward: still looks along forward.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up(),
               "looking straight up");
    // With up parallel to forward, their cross product is zero and gives no right axis. The roll
    // is then undetermined, so only the forward direction is checked.
    ExpectNear(Quaternion::LookRotation(Vector3::down(), Vector3::down()) * Vector3::forward(),
               Vector3::down(), "up equals forward");
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOther) {
    struct Row {
        const char* name;
        Vector3 from;
        Vector3 to;
    };
    // For opposite vectors the cross product is zero and many axes are equally valid. Two such
    // rows are used because a single fixed fallback axis could be parallel to one of the inputs,
    // and turning about it would leave that input unmoved.
    const Row rows[] = {
        {"right angle", {1, 0, 0}, {0, 1, 0}},
        {"unnormalised", {0, 0, 5}, {2, 2, 0}},
        {"same", {1, 2, 3}, {2, 4, 6}},
        {"opposite on x", {1, 0, 0}, {-1, 0, 0}},
        {"opposite on a diagonal", {1, 1, 0}, {-1, -1, 0}},
    };
    for (const Row& row : rows) {
        Quaternion q = Quaternion::FromToRotation(row.from, row.to);
        ExpectNear(q * row.from.normalized(), row.to.normalized(), row.name);
        // Reaching the target direction is not enough, as an extra twist about it would go
        // unnoticed. Requiring the angle between the two vectors shows that the turn is the
        // shortest one.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(row.from, row.to), 1e-2f)
            << row.name;
    }
}

TEST(Quaternion, SlerpFollowsTheShorterArcAndClampsT) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0), "half way");
    Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    // The negated end is the same rotation, but its dot product with a is negative. Without
    // flipping its sign, the half-way point would lie on the long way round, at -135 degrees
    // instead of 45.
    ExpectSameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0), "negated end");
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b, "t above one");
    // Without the clamp, t = 2 continues past the end at the same rate, from 90 to 180 degrees.
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0), "unclamped");
    ExpectSameRotation(Quaternion::Lerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0), "lerp negated end");
    // The short way from 10 to 350 is 20 degrees through zero, so the middle is 0, not 180.
    ExpectSameRotation(Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f),
                       Quaternion::identity(), "across zero");
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
    Quaternion from = Quaternion::identity();
    Quaternion to = Quaternion::Euler(0, 90, 0);
    // The step is an angle, not a fraction: 30 of the 90 degrees. A limit of 200 exceeds the whole
    // gap and lands on the target.
    ExpectSameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0), "a step");
    ExpectSameRotation(Quaternion::RotateTowards(from, to, 200), to, "never past the target");
}

TEST(Quaternion, InverseAndAngleAxisUndoAndDescribeARotation) {
    Quaternion q = Quaternion::Euler(20, 130, -40);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity(), "inverse");
    Vector3 p(1, 2, 3);
    // Rotating the point and then applying the inverse must restore it, which checks the vector
    // product as well as the quaternion one.
    ExpectNear(Quaternion::Inverse(q) * (q * p), p, "point back");

    float angle = 0;
    Vector3 axis;
    // The axis has length 2 on purpose: it must be normalised going in, and a unit axis must come
    // out.
    Quaternion::AngleAxis(70, Vector3(0, 2, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70, 1e-3f);
    ExpectNear(axis, Vector3::up(), "axis");
    // Identity has no axis of its own, and dividing by the sine of half its angle would divide by
    // zero. The angle still holds about 70 from the call above, so reading 0 shows that it was
    // written.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_NEAR(axis.magnitude(), 1, 1e-6f);
    ExpectSameRotation(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity(), "zero axis");
}
