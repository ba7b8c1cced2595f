/*
 * Tests how a waypoint mask is turned into one waypoint: 0 means none, -1 means any real one, and
 * other masks draw among their set bits.
 */
#include "data/level/LevelWaypointData.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/engine/math/Random.h"

namespace game {
namespace {

TEST(LevelWaypointDataTest, GetWaypointMapsZeroToNoneAndMinusOneToAnyRealWaypoint) {
    engine::Random::InitState(7);
    EXPECT_EQ(LevelWaypointData::GetWaypoint(0), AIWayPoint::None);
    std::set<AIWayPoint> drawn;
    for (int i = 0; i < 2000; ++i) {
        drawn.insert(LevelWaypointData::GetWaypoint(-1));
    }
    // The set is ordered, so its last element is the highest id drawn. Together with the size this
    // pins the range to 1 through 20.
    EXPECT_EQ(drawn.size(), 20u);
    EXPECT_EQ(drawn.count(AIWayPoint::None), 0u);
    EXPECT_EQ(*drawn.rbegin(), AIWayPoint::WayPoint020);
}

TEST(LevelWaypointDataTest, GetWaypointReadsTheSetBitsWithBitZeroMeaningNone) {
    engine::Random::InitState(7);
    // Bit n stands for waypoint n with no offset, because bit 0 is taken by None; 0b110 therefore
    // offers waypoints 1 and 2.
    EXPECT_EQ(LevelWaypointData::GetWaypoint(1 << 10), AIWayPoint::WayPoint010);
    EXPECT_EQ(LevelWaypointData::GetWaypoint(1), AIWayPoint::None);
    std::set<AIWayPoint> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(LevelWaypointData::GetWaypoint(0b110));
    }
    EXPECT_EQ(drawn, (std::set<AIWayPoint>{AIWayPoint::WayPoint01, AIWayPoint::WayPoint02}));
}

TEST(LevelWaypointDataTest, TwoDigitIdsKeepTheirLeadingZeroInTheirNames) {
    EXPECT_EQ(EnumName(AIWayPoint::WayPoint09), "WayPoint09");
    EXPECT_EQ(EnumName(AIWayPoint::WayPoint010), "WayPoint010");
    EXPECT_EQ(EnumName(AIWayPoint::WayPoint020), "WayPoint020");
}

} // namespace
} // namespace game
