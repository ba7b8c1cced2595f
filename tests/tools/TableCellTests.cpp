/*
 * Pins how one CSV cell turns into typed values and back, with real columns of the config schema
 * supplying the types. ParseTableCell returns either a vector of values or a reason as a string,
 * and the first two tests cover one outcome each. The third sends values through FormatTableCell
 * and then through ParseTableCell again, so the two functions must agree on the text form.
 */
#include "tools/TableCell.h"

#include "data/config/ConfigSchema.h"

#include <gtest/gtest.h>

namespace game::tools {
namespace {

// Looks a column up by name so that the cases can use real schema types. Both names must exist in
// the schema. The result refers into the schema's own column list, and at() throws on an index
// outside that list.
const ConfigColumnInfo& ColumnOf(std::string_view table, std::string_view column) {
    const ConfigTableInfo* info = FindConfigTable(table);
    return info->columns.at(static_cast<std::size_t>(info->ColumnIndex(column)));
}

TEST(TableCellTest, CellsReadToTheirColumnsValues) {
    struct Case {
        const char* name;
        std::string_view table, column, text;
        std::vector<ConfigValue> expected;
    };
    // A scalar cell gives exactly one value and a list cell one per element. So the empty string
    // column expects a vector holding one empty string, while the empty list expects an empty
    // vector. Enumerations come back as int32: "RPGBullet" reads as 6, and "20" stays 20 though it
    // names no member.
    const Case cases[] = {
        {"int", "Levels", "Star1Headshot", "-12", {int32_t{-12}}},
        {"int at its maximum", "Levels", "ID", "2147483647", {int32_t{2147483647}}},
        {"float", "Levels", "HealthScale", "1.5", {1.5f}},
        {"float in exponent form", "Levels", "HealthScale", "2e-1", {0.2f}},
        {"whole float", "Levels", "HealthScale", "3", {3.0f}},
        {"enum by name", "Props", "Type", "RPGBullet", {int32_t{6}}},
        {"enum by number naming no member", "Weapons", "UnlockType", "20", {int32_t{20}}},
        {"string with a bar is one string", "Bots", "RobotName", "a|b", {std::string("a|b")}},
        {"empty string", "Language", "CN", "", {std::string()}},
        {"int list", "StarReward", "ItemStars", "5|10|15", {int32_t{5}, int32_t{10}, int32_t{15}}},
        {"enum list", "TowerReward", "DebuffList", "None|BanRPGBulletDebuff", {int32_t{0}, int32_t{12301}}},
        {"float list", "PlayerAttributeLevel", "PlayerAttributeType1", "0.5|1", {0.5f, 1.0f}},
        {"empty list", "StarReward", "ItemStars", "", {}},
    };
    for (const Case& c : cases) {
        const TableCellResult result = ParseTableCell(ColumnOf(c.table, c.column), c.text);
        // The streamed std::get runs only when the assertion fails, which is when the result does
        // hold the reason string; on success it would throw.
        ASSERT_TRUE(std::holds_alternative<std::vector<ConfigValue>>(result))
            << c.name << ": " << std::get<std::string>(result);
        // The comparison includes the type held: "3" in a float column must give 3.0f, and an
        // int32 3 would not be equal.
        EXPECT_EQ(std::get<std::vector<ConfigValue>>(result), c.expected) << c.name;
    }
}

TEST(TableCellTest, BadCellsGiveAReason) {
    struct Case {
        const char* name;
        std::string_view table, column, text, reason;
    };
    // 2147483648 is one above the int32 maximum accepted in the test above. "1.0" is refused in an
    // int column although its value is whole. "5|" splits into "5" and an empty element, which is
    // an error, whereas a wholly empty list cell is valid.
    const Case cases[] = {
        {"letters", "Levels", "ID", "x1", "bad number \"x1\""},
        {"out of int32 range", "Levels", "ID", "2147483648", "bad number"},
        {"fraction in an int column", "Levels", "ID", "1.0", "bad number"},
        {"blank around a number", "Levels", "ID", " 1", "bad number"},
        {"two points", "Levels", "HealthScale", "1.5.2", "bad number"},
        {"not finite", "Levels", "HealthScale", "inf", "bad number"},
        {"empty number", "Levels", "ID", "", "empty cell"},
        {"empty enumeration", "Props", "Type", "", "empty cell"},
        {"unknown member", "Props", "Type", "Granade", "\"Granade\" is no member of FPSPropType"},
        {"member of another enumeration", "Props", "GoodsType", "Icon1", "no member of GoodsType"},
        {"empty list element", "StarReward", "ItemStars", "5||15", "empty list element"},
        {"trailing bar", "StarReward", "ItemStars", "5|", "empty list element"},
        {"bad list element", "StarReward", "ItemStars", "5|ten", "bad number \"ten\""},
    };
    for (const Case& c : cases) {
        const TableCellResult result = ParseTableCell(ColumnOf(c.table, c.column), c.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.name;
        // A substring search, so a case may give just the telling part of the reason.
        EXPECT_NE(std::get<std::string>(result).find(c.reason), std::string::npos)
            << c.name << ": " << std::get<std::string>(result);
    }
}

TEST(TableCellTest, FormattedCellsReadBackToTheSameValues) {
    struct Case {
        std::string_view table, column;
        std::vector<ConfigValue> values;
        const char* text;
    };
    // The floats are edge values: 0.1f has no exact binary form, 3.4028235e38f is the largest
    // finite float and 1e-45f the smallest above zero. Since -0.0f == 0.0f, only the expected text
    // "-0" proves that the sign is kept.
    const Case cases[] = {
        {"Levels", "HealthScale", {0.1f}, "0.1"},
        {"Levels", "HealthScale", {-0.0f}, "-0"},
        {"Levels", "HealthScale", {3.4028235e38f}, "3.4028235e+38"},
        {"Levels", "HealthScale", {1e-45f}, "1e-45"},
        {"Props", "Type", {int32_t{5}}, "Cartridge"},
        {"Weapons", "UnlockType", {int32_t{20}}, "20"},
        {"TowerReward", "Round1Rewards", {int32_t{1}, int32_t{78}}, "Gold|C4"},
        {"StarReward", "ItemStars", {}, ""},
    };
    for (const Case& c : cases) {
        const ConfigColumnInfo& column = ColumnOf(c.table, c.column);
        const std::string text = FormatTableCell(column, c.values);
        EXPECT_EQ(text, c.text);
        const TableCellResult back = ParseTableCell(column, text);
        ASSERT_TRUE(std::holds_alternative<std::vector<ConfigValue>>(back)) << text;
        EXPECT_EQ(std::get<std::vector<ConfigValue>>(back), c.values) << text;
    }
}

} // namespace
} // namespace game::tools
