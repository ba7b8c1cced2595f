/*
 * Tests how a text such as "Mission:3" is parsed into a mode and a level, which modes are offered
 * by name, and how a request is kept until it is taken.
 */
#include "flow/boot/DevelopmentBattle.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(DevelopmentBattleTest, TheOptionNamesAPlayableModeAndAnOptionalLevelFromOne) {
    struct Row {
        const char* text;
        bool valid;
        LevelType mode;
        int32_t level;
    };
    // Level 0 is the result when no level is given, so an explicit ":0" is refused. After a colon
    // the whole rest must be a number, which rules out "2x" and an empty tail.
    const Row rows[] = {
        {"PVPTeam", true, LevelType::PVPTeam, 0},
        {"PVPBlasting:2", true, LevelType::PVPBlasting, 2},
        {"Mission:3", true, LevelType::Mission, 3},
        {"Skyscraper", true, LevelType::Skyscraper, 0},
        {"PVPEscape", false, {}, 0}, // named only, no rules
        {"None", false, {}, 0},
        {"pvpteam", false, {}, 0},
        {"PVPTeam:0", false, {}, 0},
        {"PVPTeam:x", false, {}, 0},
        {"PVPTeam:2x", false, {}, 0},
        {"PVPTeam:", false, {}, 0},
    };
    for (const Row& row : rows) {
        std::string error;
        const auto battle = DevelopmentBattle::Parse(row.text, error);
        ASSERT_EQ(battle.has_value(), row.valid) << row.text;
        if (battle) {
            EXPECT_EQ(battle->mode, row.mode) << row.text;
            EXPECT_EQ(battle->level, row.level) << row.text;
        } else {
            // A refused text has to come with a reason for the user.
            EXPECT_FALSE(error.empty()) << row.text;
        }
    }
}

TEST(DevelopmentBattleTest, TheModeListHoldsTheArenaModesTheCampaignAndTheTowerOnly) {
    // The comparison fixes the order of the names as well as the selection.
    EXPECT_EQ(
        DevelopmentBattle::ModeNames(),
        "Mission PVPMelee PVPSniper PVPTeam PVPElimination PVPZombie Skyscraper PVPPersonal PVPBlasting");
}

TEST(DevelopmentBattleTest, ARequestIsTakenOnce) {
    // The request sits in static state and the first Take empties it, so nothing is left over for
    // another test.
    DevelopmentBattle::Request({LevelType::PVPZombie, 1});
    ASSERT_TRUE(DevelopmentBattle::Take().has_value());
    EXPECT_FALSE(DevelopmentBattle::Take().has_value());
}

} // namespace
} // namespace game
