/*
 * Checks the scalar helpers at the inputs where implementations tend to differ: rounding ties,
 * negative values, angles across zero, and interpolation past its ends. Tables carry a name per
 * row that is printed on failure. Only the SmoothDamp test feeds results back in as the next
 * input; the other checks are independent calls.
 */
#include "platform/engine/math/Mathf.h"

#include <gtest/gtest.h>

using engine::Mathf;

TEST(Mathf, RoundToIntSendsExactHalvesToTheEvenNeighbour) {
    struct Row {
        const char* name;
        float input;
        int32_t expected;
    };
    // Ties pick the even neighbour, so 2.5 gives 2 but 3.5 gives 4; rounding halves away from zero
    // would give 3 for the first. The 2.4999 and 2.5001 rows show that the rule covers exact
    // halves alone.
    const Row rows[] = {
        {"half below one", 0.5f, 0},
        {"one and a half", 1.5f, 2},
        {"two and a half", 2.5f, 2},
        {"three and a half", 3.5f, 4},
        {"negative half", -0.5f, 0},
        {"negative one and a half", -1.5f, -2},
        {"negative two and a half", -2.5f, -2},
        {"just above a half", 2.5001f, 3},
        {"just below a half", 2.4999f, 2},
        {"whole", 7.0f, 7},
        {"negative fraction", -2.7f, -3},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Mathf::RoundToInt(row.input), row.expected) << row.name;
        // Negative zero compares equal to 0.0f, so the -0.5 row accepts either sign of zero.
        EXPECT_EQ(Mathf::Round(row.input), static_cast<float>(row.expected)) << row.name;
    }
}

TEST(Mathf, FloorToIntAndCeilToIntRoundTowardTheirInfinities) {
    // A plain cast to int truncates toward zero and would give -1 here.
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::FloorToInt(1.9f), 1);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(1.1f), 2);
}

TEST(Mathf, DeltaAngleIsTheShortestSignedTurnInMinus180To180) {
    struct Row {
        const char* name;
        float current;
        float target;
        float expected;
    };
    // The range excludes -180 and includes 180, so a half turn has one answer whichever way it is
    // asked. Otherwise whole turns are dropped: 181 becomes 181 - 360 = -179, and 725 becomes 5.
    const Row rows[] = {
        {"small positive", 10, 30, 20},
        {"across zero forwards", 350, 10, 20},
        {"across zero backwards", 10, 350, -20},
        {"half turn is plus 180", 0, 180, 180},
        {"minus half turn is also plus 180", 180, 0, 180},
        {"several turns away", 0, 725, 5},
        {"negative inputs", -90, 90, 180},
        {"just past half a turn", 0, 181, -179},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(Mathf::DeltaAngle(row.current, row.target), row.expected, 1e-4f) << row.name;
    }
}

TEST(Mathf, RepeatAndPingPongWrapIntoTheirRanges) {
    struct Row {
        const char* name;
        float t;
        float length;
        float repeat;
        float pingPong;
    };
    // Repeat has a period of length, PingPong of twice that. For t = -1 and length 3, Repeat gives
    // -1 + 3 = 2, while PingPong wraps to 5 in a period of 6 and folds back to 6 - 5 = 1.
    const Row rows[] = {
        {"inside", 1.5f, 3, 1.5f, 1.5f},
        {"past one length", 4, 3, 1, 2},
        {"negative", -1, 3, 2, 1},
        {"exactly two lengths", 6, 3, 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(Mathf::Repeat(row.t, row.length), row.repeat, 1e-5f) << row.name;
        EXPECT_NEAR(Mathf::PingPong(row.t, row.length), row.pingPong, 1e-5f) << row.name;
    }
}

TEST(Mathf, AngleHelpersTakeTheShorterWayRound) {
    // The result is not wrapped back below 360: the turn from 350 to 10 is +20, and half of it
    // gives 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 2.0f), -10, 1e-4f); // t is clamped
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    // The gap of 20 fits in the step of 30. Adding it to 350 would give 370, the same heading but
    // another number.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f); // lands on the target's own value
}

TEST(Mathf, InterpolationClampsWhereItSaysSo) {
    EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 9), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f); // no division by zero
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 2, 3), 2.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, -1), 0.0f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershootAndHonoursMaxSpeed) {
    // Both directions are tried, since an overshoot check written for rising values could miss a
    // falling one.
    for (float target : {10.0f, -10.0f}) {
        float position = 0;
        float velocity = 0;
        float previousGap = std::fabs(target);
        for (int frame = 0; frame < 120; ++frame) { // two seconds at 60 Hz
            position = Mathf::SmoothDamp(position, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
            float gap = std::fabs(target - position);
            // ASSERT ends the test at the first bad frame instead of reporting every later one as
            // well.
            ASSERT_LE(gap, previousGap) << "frame " << frame;
            // Multiplying by the target makes one comparison serve both signs: 10.5 against 10 and
            // -10.5 against -10 both give 105, above 100.
            ASSERT_LE(position * target, target * target + 1e-3f) << "overshoot at frame " << frame;
            previousGap = gap;
        }
        EXPECT_NEAR(position, target, 1e-2f);
    }
    float position = 0;
    float velocity = 0;
    // The gap of 100 would call for a far larger step, so the speed limit decides: at most 2 * 0.1
    // = 0.2 units.
    position = Mathf::SmoothDamp(position, 100, velocity, 1.0f, 2.0f, 0.1f);
    EXPECT_LE(position, 2.0f * 0.1f + 1e-4f); // no faster than 2 units per second
}

TEST(Mathf, ApproximatelyToleratesFloatNoiseOnly) {
    // 1e-7f is close to the spacing of floats just above 1, so this sum is the very next float.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // Near zero the tolerance must be smaller than 1e-6, so it cannot be a fixed, generous margin.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
    // Zero counts as positive; callers do not get a 0 back for it.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}
