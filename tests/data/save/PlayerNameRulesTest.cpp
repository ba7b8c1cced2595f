/*
 * Checks how a typed player name is cleaned, with no value when nothing usable remains, and how a
 * name is matched against the bot names in the config tables.
 */
#include "data/save/PlayerNameRules.h"

#include "data/config/Config.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace game {
namespace {

TEST(PlayerNameRulesTest, TypedNamesAreStrippedTrimmedAndCapped) {
    struct Row {
        const char* typed;
        std::optional<std::string> kept;
    };
    // Brackets go before the trim, so "< >" becomes a single space and then nothing. The limit is
    // 16 characters, which cuts the 20 letters after P.
    const Row rows[] = {
        {"Ace", "Ace"},
        {"  Ace\t", "Ace"},
        {"<i>Ace</i>", "iAce/i"},
        {"<b> </b>", "b /b"},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"<>", std::nullopt},
        {"< >", std::nullopt},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNO Q", "ABCDEFGHIJKLMNO"},  // the cut leaves no trailing space
        {"ÄÖÜäöüßÄÖÜäöüßÄÖÜ", "ÄÖÜäöüßÄÖÜäöüßÄÖ"}, // characters, not bytes
    };
    for (const Row& row : rows) {
        EXPECT_EQ(PlayerNameRules::Clean(row.typed), row.kept) << '"' << row.typed << '"';
    }
}

TEST(PlayerNameRulesTest, OnlyAnExactBotNameIsTaken) {
    Config tables;
    tables.Bots.emplace_back().RobotName = "Viper";
    EXPECT_TRUE(PlayerNameRules::IsBotName("Viper", tables));
    // The match is case-sensitive and covers the whole name.
    EXPECT_FALSE(PlayerNameRules::IsBotName("viper", tables));
    EXPECT_FALSE(PlayerNameRules::IsBotName("Viper2", tables));
}

} // namespace
} // namespace game
