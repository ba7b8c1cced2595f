/*
 * Samples the easing curves through engine::Evaluate, first at and beyond both ends, then at
 * chosen points in between where the shapes differ.
 */
#include "platform/engine/math/Ease.h"

#include <gtest/gtest.h>

using engine::Ease;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on consecutive values from Linear to InOutBounce; a
    // curve placed outside that range is not reached by this loop.
    for (int32_t i = static_cast<int32_t>(Ease::Linear); i <= static_cast<int32_t>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        // The tolerance demands true endpoints: the usual exponential 2^(10t - 10) gives about
        // 0.001 at t = 0 and would fail without special handling.
        EXPECT_NEAR(engine::Evaluate(ease, 0), 0, 1e-5f) << "curve " << i;
        EXPECT_NEAR(engine::Evaluate(ease, 1), 1, 1e-5f) << "curve " << i;
        EXPECT_NEAR(engine::Evaluate(ease, -3), 0, 1e-5f) << "curve " << i << " clamps t below 0";
        EXPECT_NEAR(engine::Evaluate(ease, 4), 1, 1e-5f) << "curve " << i << " clamps t above 1";
    }
}

TEST(Ease, CurvesHaveTheirShapesInBetween) {
    struct Row {
        const char* name;
        Ease ease;
        float t;
        float expected;
    };
    // The values come from closed forms: in out cubic at 0.25 is 4 * 0.25^3 = 0.0625, in circ at
    // 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
    const Row rows[] = {
        {"linear", Ease::Linear, 0.3f, 0.3f},
        {"in quad", Ease::InQuad, 0.5f, 0.25f},
        {"out quad", Ease::OutQuad, 0.5f, 0.75f},
        {"in cubic", Ease::InCubic, 0.5f, 0.125f},
        {"in quart", Ease::InQuart, 0.5f, 0.0625f},
        {"in quint", Ease::InQuint, 0.5f, 0.03125f},
        {"in out cubic is symmetric", Ease::InOutCubic, 0.25f, 0.0625f},
        {"in out quint at the middle", Ease::InOutQuint, 0.5f, 0.5f},
        {"out sine", Ease::OutSine, 0.5f, 0.70710678f},
        {"in out sine", Ease::InOutSine, 0.5f, 0.5f},
        {"in circ", Ease::InCirc, 0.6f, 0.2f},
        {"in expo", Ease::InExpo, 0.5f, 0.03125f},
        {"out bounce first hop", Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
        {"in out bounce at the middle", Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(engine::Evaluate(row.ease, row.t), row.expected, 1e-5f) << row.name;
    }
    // Clamping applies to t, not to the result, so these curves may leave 0..1.
    EXPECT_LT(engine::Evaluate(Ease::InBack, 0.2f), 0.0f);  // backs up before starting
    EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.8f), 1.0f); // overshoots before settling
    EXPECT_GT(engine::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}
