/*
 * Checks StrExt::Format, which fills numbered placeholders with options for padding, hexadecimal
 * and decimals. The calls share one builder that stays alive between them, so besides the
 * resulting texts the tests check that it starts over after a failure, grows for long results, and
 * costs no allocation but the returned string once it is large enough.
 */
#include "core/framework/utils/StrExt.h"

#include <gtest/gtest.h>

#include "core/framework/utils/UtilsErrors.h"
#include "data/enums/LevelType.h"
#include "tests/core/AllocationCounter.h"

using game::StrExt;

using game::testing::AllocationCounter;

TEST(StrExt, FormatFillsPlaceholdersWithTheirArguments) {
    // An enumeration local to a function has no name table, so its number is what gets written.
    enum class Small : int32_t { Seven = 7 };
    struct Row {
        const char* name;
        std::string actual;
        const char* expected;
    };
    const std::string owned = "owned";
    // All results are made while the table is built and compared later, so each must be a copy
    // that further use of the shared builder leaves intact. Padding counts digits without the
    // sign: -7 with three zeros gives -007.
    const Row rows[] = {
        {"two integers", StrExt::Format("{0}/{1}", 3, 10), "3/10"},
        {"negative", StrExt::Format("Lv.{0}", -5), "Lv.-5"},
        {"zero padding", StrExt::Format("{0:000}", 7), "007"},
        {"padding is a minimum", StrExt::Format("{0:00}", 12345), "12345"},
        {"padding after the sign", StrExt::Format("{0:000}", -7), "-007"},
        {"a string and an integer", StrExt::Format("<color=#{0}>{1}</color>", "FF0000FF", 12),
         "<color=#FF0000FF>12</color>"},
        {"std::string", StrExt::Format("{0}!", owned), "owned!"},
        {"reused and reordered", StrExt::Format("{1}{0}{1}", 1, 2), "212"},
        {"four arguments", StrExt::Format("{3}{2}{1}{0}", 1, 2, 3, 4), "4321"},
        {"unpassed argument is zero", StrExt::Format("{2}", 1), "0"},
        {"selector out of range writes nothing", StrExt::Format("a{5}b", 1), "ab"},
        {"hexadecimal", StrExt::Format("{0:X}", 255), "FF"},
        {"hexadecimal width", StrExt::Format("{0:X4}", 255), "00FF"},
        {"negative hexadecimal", StrExt::Format("{0:X}", -255), "-FF"},
        {"unsigned", StrExt::Format("{0}", 4000000000u), "4000000000"},
        {"smallest int", StrExt::Format("{0}", INT32_MIN), "-2147483648"},
        {"enumeration", StrExt::Format("{0}", game::LevelType::PVPBlasting), "12"},
        {"local enumeration", StrExt::Format("{0}", Small::Seven), "7"},
        {"float decimals", StrExt::Format("{0:.00}", 3.14159f), "3.14"},
        {"float rounding", StrExt::Format("{0:.0}", -2.96f), "-3.0"},
        {"unknown option stays decimal", StrExt::Format("{0:Q}", 42), "42"},
        {"unterminated placeholder", StrExt::Format("x{0", 9), "x9"},
        {"a stray closing brace is copied", StrExt::Format("a}b", 0), "a}b"},
        {"no placeholders", StrExt::Format("plain", 1), "plain"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.actual, row.expected) << row.name;
    }
}

TEST(StrExt, ANullTextFailsOnlyWhenItsPlaceholderIsUsed) {
    const char* missing = nullptr;
    // The missing text is passed but no {1} asks for it, so it is never read.
    EXPECT_EQ(StrExt::Format("{0}", 1, missing), "1");
    // The failure comes part-way through a text, and the next call shows that nothing of it is
    // left behind.
    EXPECT_THROW(StrExt::Format("{0}{1}", 1, missing), game::NullReferenceError);
    EXPECT_EQ(StrExt::Format("after {0}", 2), "after 2"); // the builder starts over
}

TEST(StrExt, ResultsLongerThanTheBuilderCapacityComeBackWhole) {
    // With the "-7" the result has 152 characters, more than the builder's 100.
    std::string long150(150, 'x');
    std::string result = StrExt::Format("{0}-{1}", long150.c_str(), 7);
    EXPECT_EQ(result, long150 + "-7");
    EXPECT_EQ(StrExt::Format("{0}", 5), "5");
}

TEST(StrExt, WithinTheCapacityTheOnlyAllocationIsTheResult) {
    const std::string label(40, 'a');
    StrExt::Format("{0}", 0); // the shared builder exists from here on
    {
        // Counting starts only after the label and the builder exist, so neither is included.
        AllocationCounter counter;
        std::string result = StrExt::Format("{0} {1:000} {2}/{3}", label, 7, -123456, 99u);
        EXPECT_EQ(counter.count(), 1);
        // The parts are the label, a space, 007, a space, -123456, a slash and 99, 55 characters
        // together. That is too long for a string's inline buffer, so the result needs exactly one
        // allocation.
        EXPECT_EQ(result.size(), 40u + 1 + 3 + 1 + 7 + 1 + 2);
    }
    // Three labels make 120 characters. The growth happens outside the counted block, and the 80
    // characters that follow must again cost just the result.
    StrExt::Format("{0}{0}{0}", label); // grows past 100 once
    {
        AllocationCounter counter;
        std::string result = StrExt::Format("{0}{0}", label);
        EXPECT_EQ(counter.count(), 1);
        EXPECT_EQ(result.size(), 80u);
    }
}
