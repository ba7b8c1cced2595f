// What the battle stand-ins promise.

#include "battle/BattleDataStandIn.h"
#include "battle/FPSBattleControlStandIn.h"
#include "core/flow/boot/Global.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/LevelInfo.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "tests/data/save/LocalDataFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A started saved game as Global holds it, and a fresh engine.
class StandInTest : public testing_fixture::LocalDataTest {
protected:
    // The engine is reset before the save is started and handed over, so nothing from an earlier
    // test's clock or objects reaches this one. Global receives the address of what Start()
    // returns, not a copy.
    StandInTest() {
        engine::Runtime::Reset();
        Global::UseSavedGame(&Start());
    }
    // A derived destructor body runs before its base is destroyed, so Global's statics are reset
    // while the fixture underneath still exists.
    ~StandInTest() override {
        engine::Application::SetIsEditor(false);
        Global::ResetStatics();
        engine::Runtime::Reset();
    }
    engine::HeadlessDriver driver;
};

TEST_F(StandInTest, TheBattleEndsOnceAfterItsTimeOrOnRequest) {
    engine::Ref<FPSBattleControlStandIn> battle = FPSBattleControlStandIn::Instance();
    battle->battleSeconds = 2.0f;
    std::vector<std::pair<GameOverState, double>> ends;
    auto record = [&ends](GameOverState state) { ends.emplace_back(state, engine::Time::timeAsDouble()); };
    const double start = engine::Time::timeAsDouble();
    battle->Init(record);
    // Five seconds against a battle of two leave three in which a second callback would show up in
    // the size check.
    driver.RunSeconds(5.0);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].first, GameOverState::VBWin);
    EXPECT_NEAR(ends[0].second - start, 2.0 + driver.realStep(), 0.02) << "handed back a frame after the end";

    // The same instance is initialised again after its end, so a finished battle must be able to
    // start afresh with its time counted from zero.
    battle->Init(record);
    battle->RequestEnd(GameOverState::None);
    battle->RequestEnd(GameOverState::VBWin); // only the first request counts
    // This runs well past the two battle seconds, so the requested end must also stop the timed
    // one from reporting.
    driver.RunSeconds(5.0);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1].first, GameOverState::None);
    battle->RequestEnd(GameOverState::VBWin); // no battle runs
    driver.RunSeconds(1.0);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(StandInTest, AWonCampaignBattleAdvancesTheLevelAndDefersItsGold) {
    BattleDataStandIn::Mode = {LevelType::Mission, 1, FactionType::VB, SceneType::Blood};
    engine::Ref<FPSBattleControlStandIn> battle = FPSBattleControlStandIn::Instance();
    battle->Init([](GameOverState) {});
    battle->RequestEnd(GameOverState::VBWin);
    // The end is not handed back inside RequestEnd, so a few frames have to pass before the save
    // is read.
    driver.RunFrames(3);
    EXPECT_EQ(Disk().Load<int32_t>(LocalData::ZQ_CurrentLevel), 2);
    EXPECT_EQ(Global::localData->playerGold, battle->winGold);
    EXPECT_TRUE(Global::localData->saveGoldAble) << "written on the return to the main scene";
}

TEST_F(StandInTest, TheBattleSceneComesFromTheLevelData) {
    auto assets = std::make_shared<DataAssetSet>();
    assets->levelData = engine::MakeRef<LevelInfo>();
    // Levels count from one and items from zero: level 2 reads items[1], which is the entry given
    // a scene below.
    assets->levelData->items.resize(2);
    assets->levelData->items[1].data.scene = SceneType::IceWrold;
    GlobalData::assets = assets;
    BattleDataStandIn::InitData(LevelType::Mission, 2, FactionType::T);
    EXPECT_EQ(BattleDataStandIn::Mode.playScene, SceneType::IceWrold);
    EXPECT_EQ(BattleDataStandIn::Mode.playFaction, FactionType::T);
    engine::LogCapture log;
    // Level 9 lies past the two items, so the call logs and leaves playScene as the previous call
    // set it. The capture has to exist before the call to see the message.
    BattleDataStandIn::InitData(LevelType::Mission, 9, FactionType::VB);
    EXPECT_TRUE(log.Contains("level data has no level 9"));
    EXPECT_EQ(BattleDataStandIn::Mode.playScene, SceneType::IceWrold) << "kept";
}

} // namespace
} // namespace game
