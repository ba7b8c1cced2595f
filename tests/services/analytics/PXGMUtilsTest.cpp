/*
 * Checks the digest, time stamp and object id helpers against fixed inputs; a scoped clock and a
 * seeded random generator make results repeatable that would otherwise differ from call to call.
 */
#include "services/analytics/PXGMUtils.h"

#include "platform/engine/math/Random.h"
#include "platform/engine/system/Clock.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// The last row is accented text given as UTF-8 bytes, two for each accented letter, so the digest
// is taken over bytes and not over characters.
TEST(PXGMUtils, TheDigestIsThePublishedMd5InLowerCaseHex) {
    const struct {
        const char* text;
        const char* digest;
    } rows[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"\xc3\xa9t\xc3\xa9", "deaf6a1e9612a4d8c221e68ee23d58d2"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(PXGMUtils::MD5(row.text), row.digest) << row.text;
    }
}

TEST(PXGMUtils, TimeStampsAreWholeSecondsOrMillisecondsOfTheEngineClock) {
    engine::ScopedClock clock(0, 0);
    // The trailing 999 ms prove that seconds are cut off and not rounded up.
    clock.SetUnixMilliseconds(1'700'000'000'999);
    EXPECT_EQ(PXGMUtils::GetTimeStamp(true), 1'700'000'000);
    EXPECT_EQ(PXGMUtils::GetTimeStamp(false), 1'700'000'000'999);
}

TEST(PXGMUtils, AnObjectIdIsTheTimeThenTwoNonNegativeRandomWordsInHex) {
    engine::ScopedClock clock(0x6553f100, 0);
    engine::Random::InitState(11);
    // A second stream with the same seed replays the draws made by NewObjectId, so the words must
    // be compared in the order they were drawn.
    engine::RandomStream expected(11);
    const std::string id = PXGMUtils::NewObjectId();
    ASSERT_EQ(id.size(), 24u);
    EXPECT_EQ(id.substr(0, 8), "6553f100");
    const unsigned long first = std::stoul(id.substr(8, 8), nullptr, 16);
    const unsigned long second = std::stoul(id.substr(16, 8), nullptr, 16);
    // The shift leaves 31 bits, which keeps each word below 0x80000000: a draw of 0xffffffff would
    // appear as 7fffffff.
    EXPECT_EQ(first, expected.NextUInt() >> 1);
    EXPECT_EQ(second, expected.NextUInt() >> 1);
    EXPECT_LT(first, 0x80000000ul);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(PXGMUtils::NewObjectId(), id) << "the random words move on";
}

} // namespace
} // namespace game
