/*
 * Tests how an area hands out spawn points and how area masks are read. GetRandomPos deals the
 * grid's cells like a pack of cards, one jittered point per cell, and deals again once they run
 * out. GetArea turns a bit mask into one area, drawing at random when several are possible. Both
 * depend on the shared random generator, which the fixture seeds.
 */
#include "data/level/LevelAreaData.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/engine/math/Random.h"

namespace game {
namespace {

class LevelAreaDataTest : public ::testing::Test {
protected:
    // A fixed seed before each test makes the draws repeatable and independent of the tests that
    // ran earlier.
    void SetUp() override { engine::Random::InitState(1234); }

    // Cells are 0.5 wide, so this grid measures 1.5 by 1.5 and is centred on the position.
    static LevelAreaData Area3x3() {
        LevelAreaData area;
        area.areaLength = 3;
        area.areaWidth = 3;
        area.position = engine::Vector3(10.0f, 2.0f, -4.0f);
        return area;
    }
};

// The cell a point lies in, as (column, row) of the grid.
std::pair<int, int> CellOf(const engine::Vector3& point, const LevelAreaData& area) {
    // The left edge is 10 - 0.75 = 9.25 for the 3x3 area, so x = 9.9 lies 0.65 in and falls in
    // column 1.
    const float left = area.position.x - 0.5f * area.areaLength / 2.0f;
    const float bottom = area.position.z - 0.5f * area.areaWidth / 2.0f;
    return {static_cast<int>((point.x - left) / 0.5f), static_cast<int>((point.z - bottom) / 0.5f)};
}

TEST_F(LevelAreaDataTest, ANineCellAreaDealsNineDifferentCellsNearTheirCentresAtTheAreaHeight) {
    LevelAreaData area = Area3x3();
    std::set<std::pair<int, int>> cells;
    for (int i = 0; i < 9; ++i) {
        const engine::Vector3 point = area.GetRandomPos();
        EXPECT_FLOAT_EQ(point.y, 2.0f);
        // The point is also kept in tempV3, which the next call overwrites.
        EXPECT_EQ(point, area.tempV3);
        const auto cell = CellOf(point, area);
        cells.insert(cell);
        // Half the grid is 0.75 and half a cell 0.25, so column 0 has its centre at 10 - 0.75 +
        // 0.25 = 9.5.
        const float centreX = area.position.x - 0.75f + 0.25f + 0.5f * cell.first;
        const float centreZ = area.position.z - 0.75f + 0.25f + 0.5f * cell.second;
        // A jitter radius of half a cell keeps the point inside its own cell; the small extra
        // allows for float rounding.
        EXPECT_LE(engine::Vector2(point.x - centreX, point.z - centreZ).magnitude(), 0.25f + 1e-5f);
    }
    EXPECT_EQ(cells.size(), 9u);
}

TEST_F(LevelAreaDataTest, AskingBeyondTheCellCountStartsAFreshDealWithNewJitter) {
    LevelAreaData area = Area3x3();
    std::set<std::pair<float, float>> firstDeal;
    for (int i = 0; i < 9; ++i) {
        const engine::Vector3 p = area.GetRandomPos();
        // Exact coordinates are stored, so a second deal that reused the old jitter would be
        // counted as repeats even in a different order.
        firstDeal.insert({p.x, p.z});
    }
    std::set<std::pair<int, int>> secondCells;
    int repeatedPoints = 0;
    for (int i = 0; i < 9; ++i) {
        const engine::Vector3 p = area.GetRandomPos();
        secondCells.insert(CellOf(p, area));
        repeatedPoints += firstDeal.count({p.x, p.z}) ? 1 : 0;
    }
    EXPECT_EQ(secondCells.size(), 9u);
    EXPECT_EQ(repeatedPoints, 0);
}

TEST_F(LevelAreaDataTest, GetEAngleKeepsOnlyTheYaw) {
    LevelAreaData area;
    area.eAngle = engine::Vector3(30.0f, 90.0f, 15.0f);
    EXPECT_EQ(area.GetEAngle(), engine::Vector3(0.0f, 90.0f, 0.0f));
    // The getter also writes back: pitch and roll are gone from the stored angles afterwards.
    EXPECT_EQ(area.eAngle, engine::Vector3(0.0f, 90.0f, 0.0f));
}

TEST_F(LevelAreaDataTest, GetAreaAnswersASingleBitWithoutDrawingAndDrawsAmongSeveral) {
    // An unchanged generator state proves that a single bit costs no draw, so later random results
    // do not shift. Bit n stands for area n + 1, hence bit 4 gives Area05.
    const engine::RandomStream::State before = engine::Random::state();
    EXPECT_EQ(LevelAreaData::GetArea(1 << 4), AISpecialAreaType::Area05);
    EXPECT_EQ(engine::Random::state(), before);

    std::set<AISpecialAreaType> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(LevelAreaData::GetArea((1 << 2) | (1 << 7)));
    }
    EXPECT_EQ(drawn, (std::set<AISpecialAreaType>{AISpecialAreaType::Area03, AISpecialAreaType::Area08}));
}

TEST_F(LevelAreaDataTest, GetAreaWithZeroOrANegativeMaskDrawsAmongAllThirtyAreas) {
    // -5 has bit 2 clear, yet Area03 must still turn up: a negative mask means any area and its
    // bits are not consulted.
    for (int32_t mask : {0, -1, -5}) {
        std::set<AISpecialAreaType> drawn;
        for (int i = 0; i < 2000; ++i) {
            drawn.insert(LevelAreaData::GetArea(mask));
        }
        EXPECT_EQ(drawn.size(), 30u) << "mask " << mask;
    }
}

TEST_F(LevelAreaDataTest, TheBitTestTakesTheIdModulo32) {
    EXPECT_TRUE(LevelAreaData::IsInMask(AISpecialAreaType::Area30, 1 << 29));
    EXPECT_FALSE(LevelAreaData::IsInMask(AISpecialAreaType::Area30, 1 << 28));
    EXPECT_TRUE(LevelAreaData::IsInMask(AISpecialAreaType::Area01, -1));
}

} // namespace
} // namespace game
