/*
 * Runs ParsePlainDecimal over a table of texts, each with its own flags for a fraction and a sign,
 * and compares the optional result.
 */
#include "platform/engine/system/PlainDecimal.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainDecimal, OnlyDigitsWithOnePointInsideThemAreANumber) {
    struct Row {
        const char* text;
        bool allowsFraction;
        bool isSigned;
        // Empty means refused, which keeps a refusal apart from the valid result 0.0. Many refused
        // rows, such as "0x10", "1e3", "inf", " 5" and "+5", are forms that strtod would accept.
        std::optional<double> value;
    } rows[] = {
        {"16", false, false, 16.0},          {"0", false, false, 0.0},
        {"2.5", true, false, 2.5},           {"-7", false, true, -7.0},
        {"2.5", false, false, std::nullopt}, // a whole number asked for
        {"-7", false, false, std::nullopt},  // no sign allowed
        {"0x10", true, false, std::nullopt}, {"1e3", true, false, std::nullopt},
        {"inf", true, false, std::nullopt},  {"nan", true, true, std::nullopt},
        {" 5", true, false, std::nullopt},   {"5 ", true, false, std::nullopt},
        {"+5", true, true, std::nullopt},    {"5.", true, false, std::nullopt},
        {".5", true, false, std::nullopt},   {"1.2.3", true, false, std::nullopt},
        {"-", false, true, std::nullopt},    {"", true, true, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(engine::ParsePlainDecimal(row.text, row.allowsFraction, row.isSigned), row.value);
    }
}

} // namespace
