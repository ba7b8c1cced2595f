/*
 * Checks the game's real table sources under content/tables, not made-up ones. One test builds
 * them into a binary with the table tool, dumps that and builds again, first plain and then with
 * the ControlGroup overlay. The other two read the sources straight into a Config and test the
 * data itself: rows for enumeration members, row counts, particular IDs and running totals. An
 * edit to a table source can therefore fail here without any code change.
 */
#include "data/config/Config.h"
#include "data/enums/BattleBuffType.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSPropType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/FunctionType.h"
#include "data/enums/GoodsType.h"
#include "data/enums/KillWeaponType.h"
#include "tests/tools/TableSourceFixture.h"
#include "tools/ConfigWriter.h"
#include "tools/TableSources.h"
#include "tools/TableTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string_view>

namespace game::tools {
namespace {

const std::filesystem::path tables = std::filesystem::path(FPS_SOURCE_DIR) / "content" / "tables";

// Reads the sources afresh on each call, so the tests share no Config. ReadTableSources throws
// TableSourceError on a bad source, which fails the calling test before its own checks run.
Config ContentConfig() {
    return MakeConfig(ReadTableSources(tables));
}

// Every member but None has a row whose `key` column holds it.
template <NamedEnum E, class Row, class Key>
void ExpectRowForEveryMember(const std::vector<Row>& rows, Key key, const char* table) {
    for (const E member : EnumValues<E>()) {
        if (EnumName(member) == "None") {
            continue;
        }
        const bool found =
            std::any_of(rows.begin(), rows.end(), [&](const Row& row) { return key(row) == member; });
        // EXPECT and not ASSERT, so one run names all the members that lack a row.
        EXPECT_TRUE(found) << table << " has no row for " << EnumName(member);
    }
}

TEST(ContentTablesTest, TheShippedSourcesAndTheControlGroupCopyRoundTripByteIdentically) {
    // Used only as a place for output: the first build reads `tables`, not the header-only sources
    // this fixture writes into its root.
    testing::SourceFolder scratch;
    for (const bool controlGroup : {false, true}) {
        std::vector<std::string> build = {"build", tables.string(), "-o", (scratch.root / "a.bin").string()};
        if (controlGroup) {
            build.insert(build.end(), {"--overlay", (tables / "ControlGroup").string()});
        }
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(RunTableTool(build, out, err), 0) << err.str();
        ASSERT_EQ(
            RunTableTool({"dump", (scratch.root / "a.bin").string(), "-o", (scratch.root / "dump").string()},
                         out, err),
            0)
            << err.str();
        ASSERT_EQ(
            RunTableTool({"build", (scratch.root / "dump").string(), "-o", (scratch.root / "b.bin").string()},
                         out, err),
            0)
            << err.str();
        // Compares both configs as WriteConfig writes them after loading, so the check covers the
        // loader as well as the two builds.
        const auto a = Config::LoadConfigByFile((scratch.root / "a.bin").string());
        EXPECT_EQ(WriteConfig(*a), WriteConfig(*Config::LoadConfigByFile((scratch.root / "b.bin").string())));
        // Both passes use the same names, so the dump is cleared to keep CSV files of the first
        // pass out of the second pass's rebuild.
        std::filesystem::remove_all(scratch.root / "dump");
    }
}

TEST(ContentTablesTest, EveryWeaponPropGoodsBuffAndFunctionOfTheEnumerationsHasItsRow) {
    const Config config = ContentConfig();
    ExpectRowForEveryMember<FPSShooterWeaponType>(
        config.Weapons, [](const auto& r) { return r.Type; }, "Weapons");
    ExpectRowForEveryMember<FPSMeleeWeaponType>(
        config.MeleeWeapon, [](const auto& r) { return r.Type; }, "MeleeWeapon");
    ExpectRowForEveryMember<FPSPropType>(
        config.Props, [](const auto& r) { return r.Type; }, "Props");
    // Goods are matched by the row's numeric ID cast to the enumeration, so a member's value and
    // its row's ID must agree.
    ExpectRowForEveryMember<GoodsType>(
        config.GoodsConfig, [](const auto& r) { return static_cast<GoodsType>(r.ID); }, "GoodsConfig");
    ExpectRowForEveryMember<BattleBuffType>(
        config.BattleBuff, [](const auto& r) { return r.BuffType; }, "BattleBuff");
    ExpectRowForEveryMember<KillWeaponType>(
        config.KillWeaponTypeConfig, [](const auto& r) { return r.KillType; }, "KillWeaponTypeConfig");
    ExpectRowForEveryMember<FunctionType>(
        config.FunctionUnlock, [](const auto& r) { return r.NormalType; }, "FunctionUnlock");
}

TEST(ContentTablesTest, TheCountedTablesHoldWhatTheGameNeeds) {
    const Config config = ContentConfig();
    // ASSERT, because front() on an empty vector is undefined.
    ASSERT_FALSE(config.GameConst.empty());
    const GameConstDefine& constants = config.GameConst.front();
    EXPECT_GE(config.Levels.size(), 10u);
    EXPECT_GE(config.Levels.size(), static_cast<std::size_t>(constants.TowerMaxLevel))
        << "tower floors read Levels";
    for (int32_t floor = 1; floor <= constants.TowerMaxLevel; ++floor) {
        EXPECT_NE(config.GetTowerRewardByID(floor), nullptr) << "floor " << floor;
    }
    // A set, so bots sharing a name count once: the 60 below means distinct names. The views point
    // into `config`, which outlives them.
    std::set<std::string_view> names;
    for (const BotsDefine& bot : config.Bots) {
        names.insert(bot.RobotName);
    }
    EXPECT_GE(names.size(), 60u);
    EXPECT_EQ(config.SignInRewards.size(), 7u);
    EXPECT_NE(config.GetStarRewardByID(1), nullptr);
    EXPECT_NE(config.GetStoreRewardByID(10001), nullptr) << "the menu's red point reads row 10001";
    // ExpTotal is a running sum: a rank with ExpTotal 100 and ExpNext 50 must be followed by one
    // with 150. Starting at 1 gives each rank checked a predecessor.
    for (std::size_t i = 1; i < config.MilitaryRank.size(); ++i) {
        EXPECT_EQ(config.MilitaryRank[i].ExpTotal,
                  config.MilitaryRank[i - 1].ExpTotal + config.MilitaryRank[i - 1].ExpNext)
            << "rank " << config.MilitaryRank[i].ID;
    }
    for (const LanguageDefine& text : config.Language) {
        EXPECT_FALSE(text.English.empty()) << "Language " << text.ID;
    }
}

} // namespace
} // namespace game::tools
