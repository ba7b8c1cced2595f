/*
 * Decodes hand-built table files and checks either the tables or the way the load fails. A header
 * mismatch gives a null table set, while a bound error or a repeated ID throws, and the tests also
 * look for the matching log line. The rest covers omitted, repeated, unknown and list columns,
 * lookups by ID, the lifetime of texts and lists, clearing, and loading from a path. Table and
 * column numbers are written out here, so they have to agree with the ones the decoder uses.
 */
#include "data/config/Config.h"

#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "tests/data/config/ConfigTestBytes.h"
#include "tests/support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <utility>

namespace game {
namespace {

using testing::Bytes;
using testing::Header;
using testing::MakeFile;

constexpr int32_t levels = 1;
constexpr int32_t bots = 2;
constexpr int32_t props = 3;
constexpr int32_t towerReward = 18;

TEST(ConfigTest, TheDocumentedLevelsRowDecodesToIdOneAndHealthScaleOneAndAHalf) {
    const std::vector<uint8_t> row = {0x01, 0x00, 0x0A, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,
                                      0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0x05, 0x00, 0x00, 0x00, 0xC0, 0x3F};
    // The raw row becomes the data of Bytes directly, without the field builders, so a mistake
    // shared by builders and decoder would still show here.
    const auto config = Config::Stream2Config(MakeFile(Bytes{row}));
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->Levels.size(), 1u);
    const LevelsDefine& level = config->Levels[0];
    EXPECT_EQ(level.ID, 1);
    EXPECT_EQ(level.HealthScale, 1.5f);
    // Columns that the row leaves out read as zero.
    EXPECT_EQ(level.Star1Headshot, 0);
    EXPECT_EQ(level.DamageScale, 0.0f);
    // The lookup returns a pointer to the element in the table's own list, not to a copy.
    EXPECT_EQ(config->GetLevelsByID(1), &config->Levels[0]);
}

TEST(ConfigTest, TheBodyStartsAtOffset82InAWellFormedFile) {
    EXPECT_EQ(Config::GetBuildID().size(), 32u);
    EXPECT_TRUE(std::all_of(Config::GetBuildID().begin(), Config::GetBuildID().end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(c);
    }));
    // Format tag 4 + 2, version 4, build identifier 4 + 32 and checksum 4 + 32 add up to 82; each
    // 4 beside a text is its length prefix.
    EXPECT_EQ(MakeFile(Bytes{}).size(), 82u);
}

// Starts from the well-formed defaults, so a case breaks only the field its lambda touches.
Header With(const std::function<void(Header&)>& change) {
    Header header;
    change(header);
    return header;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

TEST(ConfigTest, AHeaderThatFailsACheckYieldsNoTableSetAndNamesTheCheck) {
    const Bytes body = Bytes{}.Row(levels, Bytes{}.IntField(0, 1));
    const std::string md5 = ConfigChecksum(body.data);
    std::vector<uint8_t> changedBody = MakeFile(body);
    // The last byte belongs to the ID's value, so all lengths stay correct and only the checksum
    // can object.
    changedBody.back() ^= 0x01; // checksum computed before a body byte changed
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        const char* logged;
    };
    // The first five cases alter the header and keep a body that would decode, so the refusal has
    // to come from the header checks. The upper-case digest spells the same hex number, which
    // shows that the comparison is case-sensitive.
    const Case cases[] = {
        {"format tag", MakeFile(body, With([](Header& h) { h.tag = "TX"; })), "format tag is \"TX\""},
        {"short format tag", MakeFile(body, With([](Header& h) { h.tag = "T"; })), "format tag"},
        {"version 3", MakeFile(body, With([](Header& h) { h.version = 3; })), "format version is 3"},
        {"other build", MakeFile(body, With([](Header& h) { h.buildID = std::string(32, 'a'); })),
         "build identifier"},
        {"upper-case checksum", MakeFile(body, With([&](Header& h) { h.checksum = Upper(md5); })),
         "checksum"},
        {"changed body", changedBody, "checksum"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(Config::Stream2Config(c.file), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        // The call passes no file name, yet the log line quotes config.bin.
        EXPECT_TRUE(log.Contains("\"config.bin\" refused")) << c.name;
    }
}

TEST(ConfigTest, AValueRunningPastItsBoundFailsTheLoadWithOutOfStructBound) {
    Bytes negativeString = Bytes{}.IntField(0, 1);
    // The tag is valid and only the length is wrong, so the bound check has to catch lengths below
    // zero as well as lengths that are too long.
    negativeString.Int(MakeConfigTag(ConfigTypeCode::String, 1)).Int(-5);
    Bytes negativeRow;
    // Tag and count take 8 bytes, so moving on by -8 would lead back to this row's own tag.
    negativeRow.Int(MakeConfigTag(ConfigTypeCode::Row, bots)).Int(-8).IntField(0, 1);
    Bytes rowPastEnd;
    // The count claims 100 bytes, but only the 8 of one field follow.
    rowPastEnd.Int(MakeConfigTag(ConfigTypeCode::Row, levels)).Int(100).IntField(0, 1);
    Bytes intPastRow; // the row's 6 bytes hold a tag and only half of its value
    // The other half of the value is present in the file, so the limit has to be the row's end and
    // not the file's.
    intPastRow.Int(MakeConfigTag(ConfigTypeCode::Row, levels)).Int(6).IntField(0, 1);
    // Tag, length and text take 4 + 4 + 5 = 13 bytes, while the row that wraps them below declares
    // 10.
    Bytes stringPastRow = Bytes{}.StringField(1, "Alpha");
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
    };
    const std::vector<uint8_t> full = MakeFile(Bytes{}.Row(levels, Bytes{}.IntField(0, 1)));
    // The build identifier's text fills bytes 14 to 45, so a file cut at 40 fails inside the
    // header. The cases built by MakeFile get a checksum that matches their damaged body, so they
    // pass the header checks and fail while rows are decoded.
    const Case cases[] = {
        {"file shorter than its header", std::vector<uint8_t>(full.begin(), full.begin() + 40)},
        {"empty file", {}},
        {"negative string length", MakeFile(Bytes{}.Row(bots, negativeString))},
        {"negative row length", MakeFile(negativeRow)},
        {"row longer than the file", MakeFile(rowPastEnd)},
        {"int passing its row", MakeFile(intPastRow)},
        {"string passing its row",
         MakeFile(Bytes{}.Int(MakeConfigTag(ConfigTypeCode::Row, bots)).Int(10).Append(stringPastRow))},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        try {
            Config::Stream2Config(c.file);
            // Reached only if nothing was thrown. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const ConfigBoundError& error) {
            EXPECT_STREQ(error.what(), "Out of struct bound") << c.name;
        }
        EXPECT_TRUE(log.Contains("Out of struct bound at byte")) << c.name;
    }
}

TEST(ConfigTest, OmittedAndRepeatedColumnsFollowTheDefaultsAndLastValueRules) {
    Bytes tower = Bytes{}.IntField(0, 4);
    // Column 5 is written twice, and the later 2.5 has to win over 1.0.
    Bytes level = Bytes{}.IntField(0, 2).FloatField(5, 1.0f).FloatField(5, 2.5f);
    Bytes bot = Bytes{}.IntField(0, 9).EnumField(3, 999);
    const auto config =
        Config::Stream2Config(MakeFile(Bytes{}.Row(towerReward, tower).Row(levels, level).Row(bots, bot)));
    ASSERT_NE(config, nullptr);
    const TowerRewardDefine& floor = config->TowerReward.at(0);
    EXPECT_TRUE(floor.Round1Rewards.empty());
    EXPECT_TRUE(floor.DebuffList.empty());
    EXPECT_EQ(config->Levels.at(0).HealthScale, 2.5f);
    const BotsDefine& robot = config->Bots.at(0);
    // The number comes back unchanged, so the decoder stores what the file holds and does not
    // replace an enum value of 999.
    EXPECT_EQ(static_cast<int32_t>(robot.RobotCountry), 999);
    // The row has no name or icon column: the text reads as empty and the icon as Icon1.
    EXPECT_EQ(robot.RobotName, "");
    EXPECT_EQ(robot.RobotIcon, PlayerIconType::Icon1);
}

TEST(ConfigTest, ListColumnsCollectOneElementPerFieldInFileOrder) {
    Bytes tower = Bytes{}.IntField(0, 1);
    // Columns 1 and 2 alternate in the file, and each gathers its own values. Index 0 ends up with
    // Gold and 300, index 1 with Grenade and 2.
    tower.EnumField(1, static_cast<int32_t>(GoodsType::Gold)).IntField(2, 300);
    tower.EnumField(1, static_cast<int32_t>(GoodsType::Grenade)).IntField(2, 2);
    tower.EnumField(3, static_cast<int32_t>(BattleBuffType::BanRPGBulletDebuff));
    const auto config = Config::Stream2Config(MakeFile(Bytes{}.Row(towerReward, tower)));
    ASSERT_NE(config, nullptr);
    const TowerRewardDefine& floor = config->TowerReward.at(0);
    EXPECT_THAT(floor.Round1Rewards, ::testing::ElementsAre(GoodsType::Gold, GoodsType::Grenade));
    EXPECT_THAT(floor.Round1Values, ::testing::ElementsAre(300, 2));
    EXPECT_THAT(floor.DebuffList, ::testing::ElementsAre(BattleBuffType::BanRPGBulletDebuff));
}

// The counting pass skips rows by their byte count; a row ended early by a -1 tag hands its
// remaining bytes to the body, so the decode meets rows and list elements the count did not.
TEST(ConfigTest, ARowEndedByAnEndTagLeavesItsRestToTheBody) {
    Bytes inner = Bytes{}.IntField(0, 2);
    inner.EnumField(1, static_cast<int32_t>(GoodsType::Gold)).IntField(2, 5);
    Bytes outer = Bytes{}.IntField(0, 1).EnumField(1, static_cast<int32_t>(GoodsType::Grenade));
    // The inner row lies within the outer row's byte count, behind the end tag. Decoding stops the
    // outer row there with ID 1 and one Grenade, then reads the rest as a row of its own with ID
    // 2.
    outer.Int(config_format::endTag).Row(towerReward, inner);
    Bytes body = Bytes{}.Row(towerReward, outer);
    for (int32_t id = 3; id <= 40; ++id) { // enough lists to pass the counted room
        Bytes floor = Bytes{}.IntField(0, id);
        // Row id holds the values 0 to id - 1, so a list that was cut, moved or mixed with its
        // neighbour shows in its size or its last element.
        for (int32_t element = 0; element < id; ++element) {
            floor.IntField(2, element);
        }
        body.Row(towerReward, floor);
    }
    const auto config = Config::Stream2Config(MakeFile(body));
    ASSERT_NE(config, nullptr);
    // The loop adds 38 rows; the outer and the inner row make 40.
    ASSERT_EQ(config->TowerReward.size(), 40u);
    EXPECT_THAT(config->GetTowerRewardByID(1)->Round1Rewards, ::testing::ElementsAre(GoodsType::Grenade));
    EXPECT_THAT(config->GetTowerRewardByID(2)->Round1Rewards, ::testing::ElementsAre(GoodsType::Gold));
    EXPECT_THAT(config->GetTowerRewardByID(2)->Round1Values, ::testing::ElementsAre(5));
    for (int32_t id = 3; id <= 40; ++id) {
        const std::span<const int32_t> values = config->GetTowerRewardByID(id)->Round1Values;
        ASSERT_EQ(values.size(), static_cast<std::size_t>(id));
        EXPECT_EQ(values.back(), id - 1) << id;
    }
}

// Texts and lists view the table set's storage, which its copies share.
TEST(ConfigTest, ACopyOfATableSetKeepsItsTextsAndListsAfterTheOriginalIsGone) {
    Bytes tower = Bytes{}.IntField(0, 1).IntField(2, 300).IntField(2, 2);
    auto config = Config::Stream2Config(
        MakeFile(Bytes{}
                     .Row(props, Bytes{}.IntField(0, 10).StringField(2, "a prop name past any buffer"))
                     .Row(towerReward, tower)));
    ASSERT_NE(config, nullptr);
    const Config copy = *config;
    // Gives up this test's pointer to the original, so the checks below depend on the storage the
    // copy shares.
    config.reset();
    EXPECT_EQ(copy.GetPropsByID(10)->PropName, "a prop name past any buffer");
    EXPECT_THAT(copy.GetTowerRewardByID(1)->Round1Values, ::testing::ElementsAre(300, 2));
}

TEST(ConfigTest, InterleavedRowsOfSeveralTablesKeepTheirFileOrderPerTable) {
    Bytes body;
    // The props carry ID 30 before ID 10, so a table sorted by ID would not pass for one in file
    // order, and the lookup of 10 has to reach the second element.
    body.Row(levels, Bytes{}.IntField(0, 1))
        .Row(props, Bytes{}.IntField(0, 30).StringField(2, "first"))
        .Row(levels, Bytes{}.IntField(0, 2))
        .Row(props, Bytes{}.IntField(0, 10).StringField(2, "second"));
    const auto config = Config::Stream2Config(MakeFile(body));
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->Props.size(), 2u);
    EXPECT_EQ(config->Props[0].PropName, "first");
    EXPECT_EQ(config->Props[1].PropName, "second");
    EXPECT_EQ(config->GetPropsByID(10)->PropName, "second");
    EXPECT_EQ(config->Levels.size(), 2u);
}

TEST(ConfigTest, UnknownTagsAreDroppedWithoutSkippingAValue) {
    // Each stray tag is four bytes with no value behind it. A decoder that also skipped a value
    // would swallow the next real tag, and then neither the ID 3 nor the scale 0.5 would arrive.
    Bytes level;
    level.Int(MakeConfigTag(ConfigTypeCode::Int32, 40)); // no column 40: dropped, its "value" is the next tag
    level.IntField(0, 3);
    level.Int(MakeConfigTag(ConfigTypeCode::Float, 0)); // column 0 with the wrong type code
    level.FloatField(6, 0.5f);
    Bytes body;
    body.Int(MakeConfigTag(ConfigTypeCode::Row, 24)); // no table 24
    // This number is not taken for a table either. Both strays are passed over four bytes at a
    // time, so the row after them is still found.
    body.Int(0x00070001);
    body.Row(levels, level);
    const auto config = Config::Stream2Config(MakeFile(body));
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->Levels.size(), 1u);
    EXPECT_EQ(config->Levels[0].ID, 3);
    EXPECT_EQ(config->Levels[0].DamageScale, 0.5f);
}

TEST(ConfigTest, OneToThreeTrailingBytesAfterTheLastRowAreIgnored) {
    for (int trailing = 1; trailing <= 3; ++trailing) {
        Bytes body = Bytes{}.Row(levels, Bytes{}.IntField(0, 1));
        // A tag needs four bytes, so this remainder cannot start another row. It is added before
        // MakeFile runs, so the checksum covers it and the header still passes.
        body.data.insert(body.data.end(), static_cast<std::size_t>(trailing), uint8_t{0xAB});
        const auto config = Config::Stream2Config(MakeFile(body));
        ASSERT_NE(config, nullptr) << trailing;
        EXPECT_EQ(config->Levels.size(), 1u) << trailing;
    }
}

TEST(ConfigTest, TwoRowsWithOneIdInOneTableFailTheWholeLoad) {
    Bytes body;
    body.Row(bots, Bytes{}.IntField(0, 7).StringField(1, "Ace"));
    // A level may share ID 7 with a bot, because IDs have to be unique only within one table. The
    // log therefore has to name Bots.
    body.Row(levels, Bytes{}.IntField(0, 7));
    body.Row(bots, Bytes{}.IntField(0, 7).StringField(1, "Blaze"));
    engine::LogCapture log;
    EXPECT_THROW(Config::Stream2Config(MakeFile(body)), ConfigDuplicateIDError);
    EXPECT_TRUE(log.Contains("Duplicate ID 7 in table \"Bots\""));
}

TEST(ConfigTest, ALookupMissReturnsTheDefaultSilentlyOrNothingWithTheTableLogMessage) {
    const auto config = Config::Stream2Config(MakeFile(Bytes{}.Row(levels, Bytes{}.IntField(0, 1))));
    ASSERT_NE(config, nullptr);
    std::vector<std::string> tableLog;
    // Collects the table set's own messages, apart from the engine log captured below.
    config->TableLogger.SetOutput([&](std::string_view line) { tableLog.emplace_back(line); });
    engine::LogCapture engineLog;

    LevelsDefine fallback;
    fallback.ID = 99;
    // With a fallback given, a miss returns that same pointer and writes no line.
    EXPECT_EQ(config->GetLevelsByID(5, &fallback), &fallback);
    EXPECT_TRUE(tableLog.empty());

    EXPECT_EQ(config->GetLevelsByID(5), nullptr);
    EXPECT_EQ(config->GetLanguageByID(1243), nullptr);
    EXPECT_EQ(tableLog,
              (std::vector<std::string>{"GetLevelsByID failed, ID: 5", "GetLanguageByID failed, ID: 1243"}));
    EXPECT_TRUE(engineLog.Lines().empty()) << "the table log is not shown anywhere";
}

TEST(ConfigTest, AnEmptyBodyGivesEmptyTablesWhoseLookupsMiss) {
    // MakeFile hashes the empty body, so the header is valid and the load gives a table set
    // instead of null.
    const auto config = Config::Stream2Config(MakeFile(Bytes{}));
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->GameConst.empty());
    EXPECT_EQ(config->GetGameConstByID(0), nullptr);
}

TEST(ConfigTest, ClearEmptiesListsAndDictionaries) {
    auto config = Config::Stream2Config(MakeFile(Bytes{}.Row(levels, Bytes{}.IntField(0, 1))));
    ASSERT_NE(config, nullptr);
    // List and lookup have to be emptied together: an ID left in the index would lead to a row
    // that no longer exists.
    config->Clear();
    EXPECT_TRUE(config->Levels.empty());
    EXPECT_EQ(config->GetLevelsByID(1), nullptr);
}

TEST(ConfigTest, TheConfigPathPicksTheControlGroupFolder) {
    // The folder is application-wide state, so it is put back for later tests. The checks use
    // EXPECT, which lets a failing run go on to the line that restores it.
    const std::string previous = engine::Application::streamingAssetsPath();
    engine::Application::SetStreamingAssetsPath("/data/app");
    EXPECT_EQ(Config::GetConfigPath("config.bin", false), "/data/app/Configs/config.bin");
    EXPECT_EQ(Config::GetConfigPath("config.bin", true), "/data/app/Configs/ControlGroup/config.bin");
    engine::Application::SetStreamingAssetsPath(previous);
}

TEST(ConfigTest, LoadingAMissingOrUnreadableFileFailsWithALogLine) {
    const testing_support::ScratchFolder scratch;
    // These failures throw, unlike a header mismatch. A folder may fail on opening or on reading,
    // so its expected text stops before the part that differs.
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/config.bin", "refused: the file cannot be opened"},
        {scratch.Path().string(), "refused: the file cannot be"}, // a folder
    };
    for (const auto& [path, logged] : cases) {
        engine::LogCapture log;
        EXPECT_THROW(Config::LoadConfigByFile(path), ConfigError) << path;
        EXPECT_TRUE(log.Contains("\"" + path + "\" " + logged)) << path;
    }
}

TEST(ConfigTest, LoadingAFileReadsItWhole) {
    const testing_support::ScratchFolder scratch;
    // The 5000-character name makes the file long enough that a load stopping after a short first
    // read would lose part of it.
    const std::vector<uint8_t> file =
        MakeFile(Bytes{}.Row(bots, Bytes{}.IntField(0, 7).StringField(1, std::string(5000, 'x'))));
    std::ofstream(scratch.File("config.bin"), std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    const auto config = Config::LoadConfigByFile(scratch.File("config.bin"));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetBotsByID(7)->RobotName, std::string(5000, 'x'));
}

} // namespace
} // namespace game
