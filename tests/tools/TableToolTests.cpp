/*
 * Exercises the table tool from command line to binary file, on small sources written into a
 * temporary folder. Good sources go through build and dump and are compared as bytes and as loaded
 * values. Bad ones go straight to ReadTableSources, which throws a TableSourceError carrying its
 * list of issues, or through the build command to see the printed faults. The exit codes expected
 * here are 0 for success, 1 for refused or unreadable content and 2 for bad usage. SourceFolder
 * gives each table a header-only file first, so a test writes just the tables it cares about.
 */
#include "tools/TableTool.h"

#include "data/config/Config.h"
#include "platform/engine/system/Log.h"
#include "tests/tools/TableSourceFixture.h"
#include "tools/ConfigWriter.h"
#include "tools/TableSources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace game::tools {
namespace {

using testing::SourceFolder;

} // namespace

// Lets GoogleTest print an issue as its description when a comparison fails. It stands outside the
// unnamed namespace because GoogleTest finds it by argument-dependent lookup, which does not look
// into unnamed namespaces.
void PrintTo(const TableSourceIssue& issue, std::ostream* out) {
    *out << issue.Describe();
}

namespace {

// Reads the whole file unchanged; binary mode keeps line-end bytes from being translated. A file
// that cannot be opened gives an empty vector, so the caller asserts the tool's exit codes before
// it compares.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Runs the tool in-process and returns its exit code. `out` and `err` are replaced, not appended
// to, so a string reused over several runs holds the last run's text only.
int RunTool(const std::vector<std::string>& args, std::string* out = nullptr, std::string* err = nullptr) {
    std::ostringstream outText;
    std::ostringstream errText;
    const int code = RunTableTool(args, outText, errText);
    if (out != nullptr) {
        *out = outText.str();
    }
    if (err != nullptr) {
        *err = errText.str();
    }
    return code;
}

// A small consistent set of sources touching every kind of column.
void WriteSmallTables(const SourceFolder& folder) {
    folder.Write("GameConst",
                 SourceFolder::Header("GameConst") + "\n1,10,20,30,40,50,60,100,20,-5,3,4,86400,30\n");
    // 0.1 has no exact float form, so this row also tests that the dump prints a float with enough
    // digits to read back the same.
    folder.Write("Levels",
                 SourceFolder::Header("Levels") + "\n1,0,2,4,6,1.5,1,1.2,1.1\n2,1,3,5,7,0.1,2.25,1,1\n");
    // These names need CSV quoting: one contains a comma, the other quotes, which are doubled
    // inside a quoted cell. The country 999 names no member of its enumeration and must survive as
    // a plain number.
    folder.Write("Bots", SourceFolder::Header("Bots") +
                             "\n7,\"Smith, Jr.\",1007,US,Icon2,3\n8,\"Say \"\"hi\"\"\",1008,999,Icon1,1\n");
    folder.Write("GoodsConfig", SourceFolder::Header("GoodsConfig") +
                                    "\n1,Gold,Gold,None,None,None,0\n2,Grenade,Prop,None,Grenade,None,0\n");
    folder.Write("StarRewardItem", SourceFolder::Header("StarRewardItem") + "\n1,Gold|Grenade,100|2\n");
    // The list cells have two elements each, matching the two stars 5|10, because parallel lists
    // of unequal length are refused.
    folder.Write("StarReward", SourceFolder::Header("StarReward") + "\n1,5|10,1|1,1|1,1|1,2|2,0,15\n");
    // The non-ASCII text is given as byte escapes, so it does not depend on the encoding the
    // compiler assumes for this source. The remaining language cells stay empty.
    folder.Write("Language", SourceFolder::Header("Language") +
                                 "\n1169,Health,\xE7\x94\x9F\xE5\x91\xBD,,,,,,,,,,,,,,,,\n");
    // 1169 refers to the Language row written just above; without that row the build would refuse
    // this one.
    folder.Write("PlayerAttribute",
                 SourceFolder::Header("PlayerAttribute") + "\n1,HealthPoint,1169,20,200\n");
}

TEST(TableToolTest, BuildThenDumpThenBuildGivesAByteIdenticalFile) {
    SourceFolder sources;
    WriteSmallTables(sources);
    const auto first = sources.root / "first.bin";
    const auto dumped = sources.root / "dumped";
    const auto second = sources.root / "second.bin";
    ASSERT_EQ(RunTool({"build", sources.root.string(), "-o", first.string()}), 0);
    ASSERT_EQ(RunTool({"dump", first.string(), "-o", dumped.string()}), 0);
    // Builds from the dump alone, so whatever the dump lost would be missing from the second file.
    ASSERT_EQ(RunTool({"build", dumped.string(), "-o", second.string()}), 0);
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));

    // Equal bytes would also result if both builds dropped the same data, so the values are
    // checked against the sources too.
    const auto config = Config::LoadConfigByFile(first.string());
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetBotsByID(7)->RobotName, "Smith, Jr.");
    EXPECT_EQ(config->GetBotsByID(8)->RobotName, "Say \"hi\"");
    EXPECT_EQ(static_cast<int32_t>(config->GetBotsByID(8)->RobotCountry), 999);
    EXPECT_EQ(config->GetLevelsByID(2)->DamageScale, 2.25f);
    EXPECT_THAT(config->StarReward.at(0).ItemStars, ::testing::ElementsAre(5, 10));
    EXPECT_EQ(config->GetLanguageByID(1169)->CN, "\xE7\x94\x9F\xE5\x91\xBD");
}

// Given a table name and no -o, dump prints to the output stream. TowerReward has no rows here, so
// its header line alone is expected.
TEST(TableToolTest, DumpPrintsOneTableAsCsv) {
    SourceFolder sources;
    WriteSmallTables(sources);
    const auto file = sources.root / "config.bin";
    ASSERT_EQ(RunTool({"build", sources.root.string(), "-o", file.string()}), 0);
    std::string out;
    ASSERT_EQ(RunTool({"dump", file.string(), "TowerReward"}, &out), 0);
    EXPECT_EQ(out, "ID,Round1Rewards,Round1Values,DebuffList\n");
    ASSERT_EQ(RunTool({"dump", file.string(), "StarRewardItem"}, &out), 0);
    EXPECT_EQ(out, "ID,Rewards,ItemCount\n1,Gold|Grenade,100|2\n");
}

TEST(TableToolTest, TheOverlayFolderReplacesItsTablesForTheControlGroupCopy) {
    SourceFolder sources;
    WriteSmallTables(sources);
    // The overlay folder holds this one table, with one row where the main folder's Levels has
    // two.
    sources.Write("Levels", SourceFolder::Header("Levels") + "\n1,0,1,2,3,0.75,0.5,1,1\n", "ControlGroup");
    const auto file = sources.root / "ControlGroup.bin";
    ASSERT_EQ(RunTool({"build", sources.root.string(), "--overlay", (sources.root / "ControlGroup").string(),
                       "-o", file.string()}),
              0);
    const auto config = Config::LoadConfigByFile(file.string());
    // One row, not two: the overlay's file replaces the whole table and is not merged row by row.
    ASSERT_EQ(config->Levels.size(), 1u);
    EXPECT_EQ(config->Levels[0].HealthScale, 0.75f);
    EXPECT_EQ(config->GetBotsByID(7)->RobotName, "Smith, Jr.") << "other tables come from the main folder";
}

TEST(TableToolTest, ABadSourceIsRefusedWithFileLineColumnAndReason) {
    const std::string levels = SourceFolder::Header("Levels") + "\n";
    const std::string bots = SourceFolder::Header("Bots") + "\n";
    struct Case {
        const char* name;
        std::string file;
        std::string text;
        TableSourceIssue expected; // file is the table file's name without folder
    };
    const Case cases[] = {
        {"unknown column",
         "Levels",
         "ID,Star1Headshot,Star2Headshot,Star3Headshot,CrownHeadshot,HealthScal,"
         "DamageScale,TowerHealthScale,TowerDamageScale\n",
         {"Levels", 1, "HealthScal", "unknown column of table Levels"}},
        {"missing column",
         "Levels",
         "ID,Star1Headshot,Star2Headshot,Star3Headshot,CrownHeadshot,HealthScale,"
         "DamageScale,TowerHealthScale\n",
         {"Levels", 1, "TowerDamageScale", "missing column"}},
        {"columns out of order",
         "Bots",
         "ID,RobotSerNum,RobotName,RobotCountry,RobotIcon,Rank\n",
         {"Bots", 1, "RobotSerNum", "column out of order: expected RobotName here"}},
        {"bad number",
         "Levels",
         levels + "1,0,2,4,6,1.5,1,x,1\n",
         {"Levels", 2, "TowerHealthScale", "bad number \"x\" (a finite decimal number)"}},
        {"unknown enumeration member",
         "Bots",
         bots + "7,Ace,1,USA,Icon1,1\n",
         {"Bots", 2, "RobotCountry", "\"USA\" is no member of CountryType and no number"}},
        {"wrong number of cells",
         "Bots",
         bots + "7,Ace,1,US,Icon1\n",
         {"Bots", 2, "", "5 cells, but the table has 6 columns"}},
        {"duplicate ID",
         "Bots",
         bots + "7,Ace,1,US,Icon1,1\n8,Bo,2,US,Icon1,1\n7,Cy,3,US,Icon1,1\n",
         {"Bots", 4, "ID", "duplicate ID 7 (first on line 2)"}},
        {"line of a record after a quoted line break",
         "Bots",
         bots + "7,\"Ace\nSpade\",1,US,Icon1,1\n7,B,1,US,Icon1,1\n",
         {"Bots", 4, "ID", "duplicate ID 7 (first on line 2)"}},
        {"unclosed quote",
         "Bots",
         bots + "7,\"Ace,1,US,Icon1,1\n",
         {"Bots", 2, "", "a quoted cell is not closed"}},
        {"reference to a missing goods row",
         "Task",
         SourceFolder::Header("Task") + "\n1,KillEnemy,1,10,Gold,100,1,None,0,UnEquip,Mission,None\n",
         {"Task", 2, "AwardType", "1 names no row of GoodsConfig (by ID)"}},
        {"reference to a missing text",
         "PlayerAttribute",
         SourceFolder::Header("PlayerAttribute") + "\n1,HealthPoint,1169,20,200\n",
         {"PlayerAttribute", 2, "NameID", "1169 names no row of Language (by ID)"}},
        {"reference by a column other than ID",
         "CharacterFaction",
         SourceFolder::Header("CharacterFaction") + "\n1,SAS_T,SAS,T\n",
         {"CharacterFaction", 2, "Type", "2 names no row of Character (by Type)"}},
        {"parallel lists of unequal length",
         "MilitaryRank",
         SourceFolder::Header("MilitaryRank") + "\n1,0,10,,5\n",
         {"MilitaryRank", 2, "RewardValues", "1 elements, but RewardTyps has 0"}},
        {"key column differing from the ID",
         "FunctionUnlock",
         SourceFolder::Header("FunctionUnlock") + "\n3,WeaponFun,2,0,0,0,0,0,0\n",
         {"FunctionUnlock", 2, "NormalType", "must equal the row's ID 3"}},
        {"empty file", "Levels", "", {"Levels", 1, "", "empty file: the first line must name the columns"}},
        {"file naming no table", "Level", levels, {"Level", 0, "", "no table is named \"Level\""}},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so the replaced file is the only thing wrong in it.
        SourceFolder sources;
        sources.Write(c.file, c.text);
        TableSourceIssue expected = c.expected;
        // The folder's name is random, so the full path can be filled in only now.
        expected.file = sources.PathOf(expected.file);
        try {
            ReadTableSources(sources.root);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const TableSourceError& error) {
            // Compares the whole list: a further issue caused by the same fault would fail the
            // case as well.
            EXPECT_EQ(error.issues, std::vector<TableSourceIssue>{expected}) << c.name << ":\n"
                                                                             << error.what();
        }
    }
}

TEST(TableToolTest, ATaskWhosePeriodIsNotDailyWeeklyOrPermanentIsRefused) {
    SourceFolder sources;
    // The tasks below award Gold, so its row must exist; otherwise each task would add a
    // missing-reference issue to the one expected.
    sources.Write("GoodsConfig", SourceFolder::Header("GoodsConfig") + "\n1,Gold,Gold,None,None,None,0\n");
    sources.Write("Task", SourceFolder::Header("Task") +
                              "\n1,PlayMode,1,3,Gold,100,1,None,0,UnEquip,None,None\n" +
                              "2,PlayMode,3,3,Gold,100,1,None,0,UnEquip,None,None\n" +
                              "3,PlayMode,7,3,Gold,100,1,None,0,UnEquip,None,None\n" +
                              "4,PlayMode,0,3,Gold,100,1,None,0,UnEquip,None,None\n");
    try {
        ReadTableSources(sources.root);
        ADD_FAILURE() << "accepted";
    } catch (const TableSourceError& error) {
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into several macro arguments.
        EXPECT_EQ(error.issues, (std::vector<TableSourceIssue>{
                                    {sources.PathOf("Task"), 3, "Time", "3 is not one of 0, 1, 7"}}))
            << error.what();
    }
}

TEST(TableToolTest, ARefusedBuildReportsEveryFaultAndWritesNoFile) {
    SourceFolder sources;
    // Both rows have ID 1, yet the total expected below is 2: the bad number and the missing Props
    // file. The repeated ID adds no fault of its own here.
    sources.Write("Levels", SourceFolder::Header("Levels") + "\n1,0,2,4,6,1.5,1,x,1\n1,0,2,4,6,1.5,1,1,1\n");
    std::filesystem::remove(sources.PathOf("Props"));
    // The "out" folder does not exist yet; the test only requires that no file appears in it after
    // the refusal.
    const auto file = sources.root / "out" / "config.bin";
    std::string err;
    EXPECT_EQ(RunTool({"build", sources.root.string(), "-o", file.string()}, nullptr, &err), 1);
    EXPECT_NE(err.find(sources.PathOf("Levels") + ":2: column \"TowerHealthScale\": bad number \"x\""),
              std::string::npos)
        << err;
    EXPECT_NE(err.find(sources.PathOf("Props") + ": missing: every table needs its source file"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("2 fault(s)"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(TableToolTest, BadUsageAndUnreadableFilesAreReported) {
    SourceFolder sources;
    const auto garbage = sources.root / "garbage.bin";
    std::ofstream(garbage, std::ios::binary) << "not a table file";
    engine::LogCapture log;
    std::string out;
    std::string err;
    EXPECT_EQ(RunTool({"--help"}, &out), 0);
    EXPECT_NE(out.find("--overlay"), std::string::npos);
    EXPECT_EQ(RunTool({"build", sources.root.string()}, nullptr, &err), 2) << "no -o";
    EXPECT_EQ(RunTool({"frobnicate"}), 2);
    // With an unknown table name the result is 2 even though the file is garbage too: the usage
    // error wins. The same file with a valid table name gives 1 below.
    EXPECT_EQ(RunTool({"dump", garbage.string(), "NoSuchTable"}, nullptr, &err), 2);
    EXPECT_NE(err.find("no table is named \"NoSuchTable\""), std::string::npos);
    EXPECT_EQ(RunTool({"dump", garbage.string(), "Levels"}, nullptr, &err), 1);
    EXPECT_NE(err.find("garbage.bin"), std::string::npos) << err;
}

} // namespace
} // namespace game::tools
