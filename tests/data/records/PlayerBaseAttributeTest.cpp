/*
 * Checks how a player attribute's level turns into a total, a percent text, a gain and a price,
 * using a small table set built in memory. The fixture fills one attribute with three level rows,
 * and the tests query it through static calls that take the tables by pointer.
 */
#include "data/records/PlayerBaseAttribute.h"

#include "data/config/Config.h"

#include <array>

#include <gtest/gtest.h>

namespace game {
namespace {

// Health (type 1) with three levels: the second level's bonus is a half-way 0.125.
class PlayerBaseAttributeTest : public ::testing::Test {
protected:
    PlayerBaseAttributeTest() {
        PlayerAttributeDefine health;
        health.ID = 1;
        health.Type = PlayerAttributeType::HealthPoint;
        health.MaxLevel = 3;
        health.MaxValue = 1.0f;
        tables.PlayerAttribute.push_back(health);
        for (int32_t id = 1; id <= 3; ++id) {
            PlayerAttributeLevelDefine row;
            row.ID = id;
            row.PlayerAttributeType1 = levels[static_cast<size_t>(id - 1)];
            tables.PlayerAttributeLevel.push_back(row);
        }
        // Runs after the rows are in, so the index is built over complete lists.
        tables.BuildIndex();
    }
    std::string Value(int32_t level) const {
        return PlayerBaseAttribute::GetAttributesValue(level, 1, &tables);
    }
    std::string Gain(int32_t level) const { return PlayerBaseAttribute::GetAddedValue(level, 1, &tables); }

    // Each pair is the level's bonus as a fraction, then its price; row ID n takes entry n - 1.
    static constexpr std::array<std::array<float, 2>, 3> levels{
        {{0.05f, 200.0f}, {0.125f, 350.0f}, {0.3f, 900.0f}}};
    Config tables;
};

// Level 2 sums 0.05 + 0.125 = 0.175, shown as +18%, while gain and price come from row 3. At level
// 3 no next row exists, so the last row's +30% and 900 are repeated.
TEST_F(PlayerBaseAttributeTest, LevelsSumTheirRowsBonusesAndTheNextRowGivesTheGainAndThePrice) {
    struct Row {
        int32_t level;
        float total;
        const char* value;
        const char* gain;
        float price;
    };
    for (const Row& row : std::vector<Row>{{0, 0.0f, "+0%", "+5%", 200.0f},
                                           {1, 0.05f, "+5%", "+12%", 350.0f},
                                           {2, 0.175f, "+18%", "+30%", 900.0f},
                                           {3, 0.475f, "+48%", "+30%", 900.0f}}) {
        EXPECT_FLOAT_EQ(PlayerBaseAttribute::GetTotal(row.level, 1, &tables), row.total) << row.level;
        EXPECT_EQ(Value(row.level), row.value) << row.level;
        EXPECT_EQ(Gain(row.level), row.gain) << "0.125 is 12 %, halves to even; level " << row.level;
        EXPECT_FLOAT_EQ(PlayerBaseAttribute::GetAttributesData(row.level, 1, &tables)[1], row.price)
            << row.level;
    }
}

TEST_F(PlayerBaseAttributeTest, AHalfwayTotalCountsToTheEvenHundredth) {
    tables.PlayerAttributeLevel[0].PlayerAttributeType1 = levels[1]; // level 1 alone is worth 0.125
    EXPECT_EQ(Value(1), "+12%");
}

// Type 2 is in range but has no define row, so the data is empty and the gain text falls back to
// +0%.
TEST_F(PlayerBaseAttributeTest, ATypeOutsideTheFourOrWithoutRowsHasNoData) {
    EXPECT_TRUE(PlayerBaseAttribute::GetAttributesData(0, 0, &tables).empty());
    EXPECT_TRUE(PlayerBaseAttribute::GetAttributesData(0, 5, &tables).empty());
    EXPECT_TRUE(PlayerBaseAttribute::GetAttributesData(0, 2, &tables).empty()) << "no MovingSpeed row";
    EXPECT_EQ(PlayerBaseAttribute::GetAddedValue(0, 2, &tables), "+0%");
}

} // namespace
} // namespace game
