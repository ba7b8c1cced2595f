/*
 * Treats the generator as a deterministic sequence: equal seeds replay equal draws, a saved state
 * resumes them, and ranges and geometric shapes are checked by sweeping many draws. The stream
 * tests each own their stream, while the last test drives one shared generator through static
 * calls and so seeds it before drawing. With fixed seeds the statistical bounds give the same
 * answer on each run until the algorithm changes.
 */
#include "platform/engine/math/Random.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

using engine::Random;
using engine::RandomStream;

TEST(RandomStream, TheSameSeedGivesTheSameSequenceAndOtherSeedsDiffer) {
    RandomStream a(1234);
    RandomStream b(1234);
    RandomStream c(1235);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        uint32_t va = a.NextUInt();
        ASSERT_EQ(va, b.NextUInt()) << "draw " << i;
        // c draws in each round too, so the comparison stays draw for draw. More than 95
        // differences still allows up to four chance matches in 100.
        differences += va != c.NextUInt() ? 1 : 0;
    }
    EXPECT_GT(differences, 95);
}

TEST(RandomStream, InitStateRestartsAndSavedStateResumesTheSequence) {
    RandomStream r(7);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) {
        first.push_back(r.value());
    }
    // Saved after five draws, so `next` is the sixth. The later rewind to seed 7 must not disturb
    // this copy.
    RandomStream::State middle = r.state();
    float next = r.value();
    r.InitState(7);
    for (float expected : first) {
        EXPECT_EQ(r.value(), expected);
    }
    r.SetState(middle);
    EXPECT_EQ(r.value(), next);
}

TEST(RandomStream, IntegerRangeDrawsFromAUpToButExcludingB) {
    RandomStream r(99);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        int32_t v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u); // every value of [-2, 3) comes up
    EXPECT_EQ(r.Range(4, 4), 4);
    EXPECT_EQ(r.Range(4, 1), 4); // an empty range gives a
    for (int i = 0; i < 100; ++i) {
        // The width of this range, 2^32 - 1, does not fit in int32_t, so subtracting the bounds as
        // signed integers would overflow.
        int32_t wide = r.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(wide, INT32_MAX);
    }
}

TEST(RandomStream, FloatRangeIncludesBothEnds) {
    RandomStream r(5);
    // The two start crossed so that the first draw replaces both.
    float low = 1;
    float high = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
        float ranged = r.Range(2.0f, 5.0f);
        ASSERT_GE(ranged, 2.0f);
        ASSERT_LE(ranged, 5.0f);
        float reversed = r.Range(5.0f, 2.0f);
        ASSERT_GE(reversed, 2.0f);
        ASSERT_LE(reversed, 5.0f);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(r.Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomStream, GeometricDrawsStayInsideOrOnTheirShapes) {
    RandomStream r(11);
    float largestInside = 0;
    for (int i = 0; i < 2000; ++i) {
        float inside = r.insideUnitSphere().magnitude();
        ASSERT_LE(inside, 1.0f + 1e-6f);
        largestInside = std::max(largestInside, inside);
        ASSERT_LE(r.insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(r.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        engine::Quaternion q = r.rotation();
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_GT(largestInside, 0.9f); // fills the volume, not only the middle
}

TEST(Random, TheSharedGeneratorIsSeedable) {
    Random::InitState(2024);
    // The order of draws matters: the replay below must again take the integer before the float.
    int32_t first = Random::Range(0, 1000000);
    float second = Random::value();
    Random::InitState(2024);
    EXPECT_EQ(Random::Range(0, 1000000), first);
    EXPECT_EQ(Random::value(), second);
    RandomStream own(2024);
    EXPECT_EQ(own.Range(0, 1000000), first); // the same algorithm as a private stream
}
