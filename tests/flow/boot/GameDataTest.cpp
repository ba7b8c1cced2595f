/*
 * Tests the rules of GameData that depend on the game mode and the saved level, the tags for the
 * sides, and the reset done by InitData. The level rules read the saved game through Global, so
 * the fixture installs one there and the tests move its level.
 */
#include "flow/boot/GameData.h"

#include "flow/boot/Global.h"
#include "services/abtest/ABTesting.h"
#include "tests/data/save/LocalDataFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class GameDataTest : public testing_fixture::LocalDataTest {
protected:
    // Global gets a plain pointer to the fixture's saved game. The destructor takes it out again
    // before the base class is destroyed, since derived destructors run first.
    GameDataTest() { Global::UseSavedGame(&Start()); }
    ~GameDataTest() override { Global::UseSavedGame(nullptr); }
    // Changes the level in memory alone, which is where the rules read it.
    void AtLevel(int32_t level) { Global::localData->currLevel = level; }
};

TEST_F(GameDataTest, OnlyTheFirstThreeCampaignLevelsAreGuided) {
    struct Row {
        const char* name;
        LevelType mode;
        int32_t level;
        bool guided;
    };
    // The tower and arena rows use levels that would be guided in the campaign, so they show that
    // the mode counts too.
    const Row rows[] = {
        {"campaign level 1", LevelType::Mission, 1, true},
        {"campaign level 3", LevelType::Mission, 3, true},
        {"campaign level 4", LevelType::Mission, 4, false},
        {"tower at level 1", LevelType::Skyscraper, 1, false},
        {"arena at level 2", LevelType::PVPTeam, 2, false},
    };
    for (const Row& row : rows) {
        AtLevel(row.level);
        EXPECT_EQ(GameData::IsGuideLevel(row.mode), row.guided) << row.name;
    }
}

TEST_F(GameDataTest, TheRatingPromptComesAtItsListedLevelsOnly) {
    // The levels 21 and 591 directly follow listed ones, which shows that the rule is an exact
    // match and not a threshold.
    for (auto [level, shown] :
         {std::pair{20, true}, std::pair{590, true}, std::pair{591, false}, std::pair{21, false}}) {
        AtLevel(level);
        EXPECT_EQ(GameData::IsShowRateApp(), shown) << "level " << level;
    }
}

TEST_F(GameDataTest, EachSideHasItsCharacterTagAndAnyOtherValueIsADeadOne) {
    const std::pair<FactionType, const char*> rows[] = {{FactionType::T, "Enemy"},
                                                        {FactionType::VB, "CompanionAI"},
                                                        {FactionType::Zombie, "Zombie"},
                                                        {FactionType::Neutral, "DeadAI"},
                                                        {static_cast<FactionType>(7), "DeadAI"}};
    for (const auto& [faction, tag] : rows) {
        EXPECT_EQ(GameData::GetAIFactionTag(faction), tag) << static_cast<int32_t>(faction);
    }
}

TEST(GameDataWithoutSaveTest, LevelRulesSayNoBeforeTheSavedGameExists) {
    // Set explicitly because the pointer is static and this test has no fixture to control it.
    Global::UseSavedGame(nullptr);
    EXPECT_FALSE(GameData::IsGuideLevel(LevelType::Mission));
    EXPECT_FALSE(GameData::IsShowRateApp());
}

TEST_F(GameDataTest, InitDataRestoresTheConstantsAndReadsTheControlGroup) {
    // Both values are spoiled first, so the checks below pass only if InitData really restores
    // them.
    GameData::LoadSceneWaitTime = 9.0f;
    GameData::ShowRateAppLevel.clear();
    // The store has to be set before Init. It belongs to the fixture, so the pointer is cleared
    // again at the end of the test.
    ABTesting::SetStore(&*store);
    ABTesting::Init();
    GameData::InitData();
    EXPECT_EQ(GameData::IsControlGrounp, ABTesting::Has(ABTestingType::CtrlGroup));
    EXPECT_EQ(GameData::LoadSceneWaitTime, 1.0f);
    EXPECT_EQ(GameData::ShowRateAppLevel, (std::vector<int32_t>{20, 50, 100, 200, 300, 400, 500, 590}));
    ABTesting::SetStore(nullptr);
}

} // namespace
} // namespace game
