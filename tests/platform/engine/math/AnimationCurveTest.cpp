/*
 * Pins down how a curve turns keys into values: cubic segments between neighbouring keys, held or
 * wrapped values outside them, and key edits that report an index. Each test builds its own
 * curves, so no state passes between tests. Keyframe arguments run time, value, incoming tangent,
 * outgoing tangent.
 */
#include "platform/engine/math/AnimationCurve.h"

#include <limits>

#include <gtest/gtest.h>

using engine::AnimationCurve;
using engine::CurveWrapMode;
using engine::Keyframe;

TEST(AnimationCurve, LinearCurveIsAStraightLineClampedAtItsEnds) {
    AnimationCurve c = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 10);
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 12.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(2.6f), 18);
    EXPECT_FLOAT_EQ(c.Evaluate(0), 10);
    EXPECT_FLOAT_EQ(c.Evaluate(9), 20);
}

TEST(AnimationCurve, HermiteSegmentsFollowTheTangents) {
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_NEAR(ease.Evaluate(0.1f), 0.028f, 1e-5f); // flat start: 3t^2 - 2t^3
    // A rise-and-fall through three keys with a peak tangent of 0.
    AnimationCurve hump({Keyframe(0, 0, 0, 2), Keyframe(1, 1, 0, 0), Keyframe(2, 0, -2, 0)});
    EXPECT_FLOAT_EQ(hump.Evaluate(1), 1);
    EXPECT_LT(hump.Evaluate(0.9f), 1.0f);
    EXPECT_NEAR(hump.Evaluate(0.5f), hump.Evaluate(1.5f), 1e-5f);
}

TEST(AnimationCurve, AnInfiniteTangentHoldsTheValueAsAStep) {
    float inf = std::numeric_limits<float>::infinity();
    // Both tangents facing the segment are infinite. Fed into the cubic they would give infinity
    // minus infinity, a NaN, so such a segment has to bypass the formula.
    AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, WrapModesRepeatOrMirrorOutsideTheKeys) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 2);
    c.postWrapMode = CurveWrapMode::Loop;
    c.preWrapMode = CurveWrapMode::PingPong;
    EXPECT_FLOAT_EQ(c.Evaluate(2.5f), 0.5f);
    // Mirroring reads -0.5 as 0.5, where Loop would give 1.5. In the next line -3 reflects to 3,
    // which folds back from the end at 2 to 1.
    EXPECT_FLOAT_EQ(c.Evaluate(-0.5f), 0.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(-3), 1);
}

TEST(AnimationCurve, KeysStaySortedAndTimesStayUnique) {
    AnimationCurve c;
    EXPECT_EQ(c.Evaluate(3), 0.0f); // no keys
    EXPECT_EQ(c.AddKey(2, 20), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(1, 10), 1);
    EXPECT_EQ(c.AddKey(1, 99), -1);
    EXPECT_EQ(c.length(), 3);
    EXPECT_EQ(c[1].value, 10);
    // The key leaves index 0 and re-enters in time order, so the returned index is its new place:
    // the times are now 1, 2, 3.
    EXPECT_EQ(c.MoveKey(0, Keyframe(3, 30)), 2);
    EXPECT_EQ(c[0].time, 1);
    EXPECT_EQ(c.MoveKey(0, Keyframe(2, 0)), -1); // clashes, the old key stays
    EXPECT_EQ(c[0].time, 1);
    c.RemoveKey(0);
    EXPECT_EQ(c.length(), 2);
    AnimationCurve single({Keyframe(5, 7)});
    EXPECT_EQ(single.Evaluate(-100), 7.0f);
}
