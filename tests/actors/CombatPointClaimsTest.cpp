#include "actors/CombatPointClaims.h"

#include <gtest/gtest.h>

#include <vector>

using namespace game;

namespace {

// Four ambush points on a line, 10 m apart, and the claim table over them.
class CombatPointClaimsTest : public ::testing::Test {
protected:
    CombatPointClaimsTest() {
        for (int32_t id = 1; id <= 4; ++id) {
            LevelCombatPointData& point = points.emplace_back();
            point.pointID = id;
            point.pointType = AICombatPointType::AmbushPoint;
            point.position = {static_cast<float>(id * 10), 0, 0};
        }
    }
    int32_t Claim(int32_t visitor) {
        LevelCombatPointData* point =
            claims.VisitCombatPoints(AICombatPointType::AmbushPoint, visitor, {}, false, 0.0f, -1);
        return point != nullptr ? point->pointID : 0;
    }
    int32_t Held(int32_t visitor) {
        LevelCombatPointData* point = claims.Claimed(visitor);
        return point != nullptr ? point->pointID : 0;
    }

    std::vector<LevelCombatPointData> points;
    CombatPointClaims claims{points};
};

} // namespace

// Releasing one holder (first, middle or last in the table) leaves every other claim as it was,
// and the freed point goes to the next visitor; a visitor who claims again gives up his old point.
TEST_F(CombatPointClaimsTest, ReleasingOneHolderKeepsTheOthersClaimsAndFreesOnlyHisPoint) {
    for (int32_t released : {100, 200, 300}) {
        SCOPED_TRACE(released);
        claims.ReleaseAllCombatPoint();
        ASSERT_EQ(Claim(100), 1);
        ASSERT_EQ(Claim(200), 2);
        ASSERT_EQ(Claim(300), 3);
        claims.ReleaseCombatPoint(released);
        const int32_t freed = released / 100;
        EXPECT_EQ(Held(released), 0);
        EXPECT_FALSE(claims.IsClaimed(freed));
        for (int32_t other : {100, 200, 300}) {
            if (other != released) {
                EXPECT_EQ(Held(other), other / 100);
            }
        }
        EXPECT_EQ(Claim(400), freed);
        EXPECT_EQ(Claim(400),
                  freed == 1 ? 1 : freed); // claiming again releases first: the same point is free
        EXPECT_EQ(Claim(released), 4);
    }
}
