/*
 * Checks the conversion between enumeration values and their names: naming, parsing, listing the
 * members, validating a name table, and reading and writing an enumeration in a JSON settings
 * document. Values that match no member are not errors: they turn into decimal text, and decimal
 * text parses back into them. Names must match exactly, including case and spaces.
 */
#include "core/framework/utils/EnumNames.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <optional>
#include <string_view>

#include "data/enums/FactionType.h"
#include "data/enums/LevelType.h"
#include "data/enums/WeaponUnlockType.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scenedoc/ComponentSettings.h"

namespace game {
namespace {

TEST(EnumNames, AMemberIsNamedAsWritten) {
    EXPECT_EQ(EnumName(LevelType::PVPBlasting), "PVPBlasting");
    EXPECT_EQ(EnumName(WeaponUnlockType::Task), "Task");
    EXPECT_EQ(EnumMemberName(FactionType::VB), "VB");
    EXPECT_TRUE(IsEnumMember(WeaponUnlockType::Task));
}

TEST(EnumNames, AValueThatNamesNoMemberIsKeptAsItsDecimalInteger) {
    struct Row {
        std::string_view label;
        WeaponUnlockType value;
        std::string_view text;
    };
    // The members are 0 to 6 and 9, so 7 falls into the gap and 20 lies above the last one.
    const Row rows[] = {
        {"above the last member", static_cast<WeaponUnlockType>(20), "20"},
        {"in the gap between members", static_cast<WeaponUnlockType>(7), "7"},
        {"negative", static_cast<WeaponUnlockType>(-1), "-1"},
        {"lowest int32", static_cast<WeaponUnlockType>(INT32_MIN), "-2147483648"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // The two lookups differ for a value without a member: EnumName falls back to the digits,
        // while EnumMemberName returns an empty text.
        EXPECT_EQ(EnumName(row.value), row.text);
        EXPECT_TRUE(EnumMemberName(row.value).empty());
        EXPECT_FALSE(IsEnumMember(row.value));
    }
}

TEST(EnumNames, ParseTakesExactMemberNamesAndDecimalIntegersOnly) {
    struct Row {
        std::string_view text;
        std::optional<int32_t> value;
    };
    // "7" and "20" parse although no member has these values. 2147483648 is one more than an int32
    // holds and gives no value instead of wrapping round.
    const Row rows[] = {
        {"Default", 0},
        {"Task", 9},
        {"20", 20},
        {"7", 7},
        {"-1", -1},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"task", std::nullopt},
        {"", std::nullopt},
        {" Task", std::nullopt},
        {"Task ", std::nullopt},
        {"9x", std::nullopt},
        {"+9", std::nullopt},
        {" 9", std::nullopt},
        {"1.5", std::nullopt},
        {"-", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("text \"") + std::string(row.text) + "\"");
        const std::optional<WeaponUnlockType> parsed = EnumParse<WeaponUnlockType>(row.text);
        // Has to be fatal: the comparison below reads row.value whenever the parse succeeded, and
        // that may only happen if the row holds a value.
        ASSERT_EQ(parsed.has_value(), row.value.has_value());
        if (parsed) {
            EXPECT_EQ(static_cast<int32_t>(*parsed), *row.value);
        }
    }
}

TEST(EnumNames, ValuesListEveryMemberInAscendingOrderGapsSkipped) {
    const auto& values = EnumValues<WeaponUnlockType>();
    ASSERT_EQ(values.size(), EnumCount<WeaponUnlockType>());
    const std::array<int32_t, 8> expected{0, 1, 2, 3, 4, 5, 6, 9};
    // Stops the test on a size mismatch, because the loop indexes expected by the size of values.
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(static_cast<int32_t>(values[i]), expected[i]) << "index " << i;
}

// Three consecutive values are enough for each bad table below to break a single rule.
enum class Probe : int32_t { A = 0, B = 1, C = 2 };

TEST(EnumNames, TableCheckRejectsDisorderRepeatsAndBlankNames) {
    using Table = std::array<EnumEntry<Probe>, 3>;
    struct Row {
        std::string_view label;
        Table table;
        bool valid;
    };
    // The repeated name stands in the first and last entries, so a check that compared only
    // neighbours would miss it.
    const Row rows[] = {
        {"ascending, unique", {{{Probe::A, "A"}, {Probe::B, "B"}, {Probe::C, "C"}}}, true},
        {"out of order", {{{Probe::A, "A"}, {Probe::C, "C"}, {Probe::B, "B"}}}, false},
        {"repeated value", {{{Probe::A, "A"}, {Probe::B, "B"}, {Probe::B, "C"}}}, false},
        {"repeated name", {{{Probe::A, "A"}, {Probe::B, "B"}, {Probe::C, "A"}}}, false},
        {"blank name", {{{Probe::A, "A"}, {Probe::B, ""}, {Probe::C, "C"}}}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(IsValidEnumTable(row.table), row.valid);
    }
}

// Fields() ties the document key "side" to the member, and this is how ReadSetting and
// WriteSetting reach it.
struct SideSetting {
    FactionType side = FactionType::T;
    static constexpr auto Fields() { return std::tuple{engine::Field<&SideSetting::side>("side")}; }
};

TEST(EnumNames, DocumentSettingsNameAMemberOrGiveItsNumberAndAreWrittenByName) {
    SideSetting setting;
    engine::ReadSetting(nlohmann::json::parse(R"({"side": "VB"})"), "", setting);
    EXPECT_EQ(setting.side, FactionType::VB);
    // The setting holds VB at this point, so ending up with T shows that the 0 was applied and not
    // that a default was left in place.
    engine::ReadSetting(nlohmann::json::parse(R"({"side": 0})"), "", setting);
    EXPECT_EQ(setting.side, FactionType::T);
    EXPECT_THROW(engine::ReadSetting(nlohmann::json::parse(R"({"side": "Vb"})"), "", setting),
                 engine::SettingError)
        << "names are exact";
    // EnumParse takes digits given as text, but a settings document does not: a quoted number
    // counts as a name, and no member has it.
    EXPECT_THROW(engine::ReadSetting(nlohmann::json::parse(R"({"side": "1"})"), "", setting),
                 engine::SettingError)
        << "a number is written as a number";
    setting.side = FactionType::VB;
    // Writing needs a game object as context, so one is created in a freshly reset runtime, which
    // is reset again afterwards.
    engine::Runtime::Reset();
    EXPECT_EQ(engine::WriteSetting(setting, *engine::GameObject::Create("Top")).dump(), R"({"side":"VB"})");
    engine::Runtime::Reset();
}

} // namespace
} // namespace game
