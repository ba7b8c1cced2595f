/*
 * Compares vector operations with values worked out by hand: handedness, normalizing, signed
 * angles, projection, limited steps, arcs and conversions between sizes. The cases are independent
 * and share no state. Results expected to be exact go through the types' own equality operators,
 * while angles and arc lengths get explicit tolerances.
 */
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

#include <gtest/gtest.h>

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

TEST(Vector3, CrossIsLeftHandedWithYUpAndZForward) {
    // The three products follow one cycle: up, forward, right. Swapping the operands of a cross
    // product flips its sign, so a right-handed version would fail all three.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
}

TEST(Vector3, NormalizedOfATinyVectorIsZero) {
    // The length is 5, so the components become 3/5 and 4/5.
    EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
    // A length of 1e-6 could still be divided out to (1, 0, 0). Zero is expected instead, so there
    // is a cut-off above that length.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    Vector3 v(0, 0, 0);
    v.Normalize();
    EXPECT_EQ(v, Vector3::zero());
}

TEST(Vector3, AnglesAreInDegreesAndSignedAboutTheAxis) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::back()), 180, 1e-3f);
    // A zero vector has no direction; the angle is defined as 0 here, not NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f);
    // Turning from forward to right is clockwise seen from above, positive about up.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90, 1e-4f);
    // In 2D the positive sense is counter-clockwise, from right to up.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90, 1e-4f);
}

TEST(Vector3, ProjectionAndReflectionSplitAVectorAlongANormal) {
    Vector3 v(2, 3, 4);
    Vector3 n(0, 2, 0); // need not be unit
    // Dot(v, n) is 6 and Dot(n, n) is 4, so the projection is 1.5 * n = (0, 3, 0). Adding the
    // in-plane part (2, 0, 4) gives v back.
    EXPECT_EQ(Vector3::Project(v, n), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, n), Vector3(2, 0, 4));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
}

TEST(Vector3, MoveTowardsAndClampMagnitudeStopAtTheirLimits) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
    // The step of 3 exceeds the distance of 1, so the result is the target itself with no
    // overshoot.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 1), 2), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), 2), Vector3::one());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), 2), Vector3(2, 2, 2));
}

TEST(Vector3, SlerpKeepsDirectionsOnTheArcIncludingOppositeOnes) {
    Vector3 half = Vector3::Slerp(Vector3::forward(), Vector3::right() * 3, 0.5f);
    EXPECT_NEAR(half.magnitude(), 2, 1e-4f); // lengths are lerped
    EXPECT_NEAR(Vector3::Angle(half, Vector3::forward()), 45, 1e-3f);
    // Opposite directions have no single arc between them, so only the length and the right angle
    // are checked, not the side it passes on.
    Vector3 across = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
    EXPECT_NEAR(across.magnitude(), 1, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(across, Vector3::forward()), 90, 1e-3f);
    // The step is in radians, although Angle answers in degrees.
    Vector3 turned =
        Vector3::RotateTowards(Vector3::forward(), Vector3::right(), 30 * engine::Mathf::Deg2Rad, 0);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward()), 30, 1e-3f);
}

TEST(Vector3, ConversionsBetweenSizesFillZeroAndDropTheRest) {
    Vector3 fromTwo = Vector2(1, 2);
    EXPECT_EQ(fromTwo, Vector3(1, 2, 0));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1, 2, 3)), Vector2(1, 2));
    Vector4 fromThree = Vector3(1, 2, 3);
    EXPECT_EQ(fromThree, Vector4(1, 2, 3, 0));
    EXPECT_EQ(static_cast<Vector3>(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
}

TEST(Vector3, EqualityToleratesFloatNoiseOnly) {
    EXPECT_EQ(Vector3(0.1f + 0.2f, 0, 0), Vector3(0.3f, 0, 0));
    // A gap of 1e-4 must already count as different, which caps the tolerance of the equality
    // operator.
    EXPECT_NE(Vector3(0, 0, 0), Vector3(0, 0, 1e-4f));
}
