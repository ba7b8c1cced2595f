/*
 * Checks how a faction's row becomes a damage target mask, with the player's bit, 4, added
 * according to the row's two switches and the caller's request.
 */
#include "data/level/LevelDamageData.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(LevelDamageDataTest, TheFactionRowGivesItsTargetsWithThePlayerBitByTheRowsRules) {
    LevelDamageData table;
    // The switches are, in order, player allowed and player forced. For T, 0b0010 with the
    // player's bit becomes 0b0110; reading the second T row would give 0b1100 instead.
    table.factions = {
        {FactionType::T, 0b0010, true, false},
        {FactionType::VB, 0b0001, false, false},
        {FactionType::Zombie, 0b0011, false, true},
        {FactionType::T, 0b1000, false, false}, // a second row of a faction is never read
    };
    struct Row {
        const char* name;
        FactionType faction;
        bool addPlayer;
        int32_t expected;
    };
    const Row rows[] = {
        {"allowed and asked adds the player", FactionType::T, true, 0b0110},
        {"allowed but not asked leaves it out", FactionType::T, false, 0b0010},
        {"asked but not allowed leaves it out", FactionType::VB, true, 0b0001},
        {"forced adds it unasked", FactionType::Zombie, false, 0b0111},
        {"no row: the player only", FactionType::Neutral, true, 4},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(table.GetDamageTarget(row.faction, row.addPlayer), row.expected) << row.name;
    }
}

} // namespace
} // namespace game
