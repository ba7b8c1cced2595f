#include "battle/BattleRadioControl.h"

#include <gtest/gtest.h>

#include "battle/BattleData.h"
#include "data/preload/AssetsData.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/system/Clock.h"

using namespace game;

namespace {

// Two radio types, each held back for two seconds after any call; no clips, so nothing sounds.
class BattleRadioControlTest : public ::testing::Test {
protected:
    engine::HeadlessDriver driver;
    engine::ScopedClock clock{1'700'000'001, 0};

    void SetUp() override {
        engine::Runtime::Reset();
        auto catalogue = engine::MakeRef<PreCreatedInfo>();
        for (RadioType type : {RadioType::FindEnemy, RadioType::KillEnemy}) {
            RadioData data;
            data.audioType = static_cast<int32_t>(type);
            data.minDuraion = 2.0f;
            catalogue->audioAssets.pvpRadioData.push_back(data);
        }
        AssetsData::Init(catalogue);
        BattleData::Mode.IsPVPMode = true;
        BattleData::Settlement.PlayerIsZombie = false;
    }
    void TearDown() override {
        BattleData::Mode.IsPVPMode = false;
        AssetsData::Reset();
        engine::Runtime::Reset();
    }

    static RadioType Play(RadioType type) {
        auto radio = BattleRadioControl::Instance();
        radio->TryPlayRadio(type, "Hawk");
        return radio->lastRadioType;
    }
};

TEST_F(BattleRadioControlTest, ACallWaitsForTheIntervalSinceTheLastCall) {
    EXPECT_EQ(Play(RadioType::FindEnemy), RadioType::FindEnemy);
    EXPECT_EQ(Play(RadioType::FindEnemy), RadioType::FindEnemy); // same type twice: refused
    driver.RunSeconds(1.5);
    EXPECT_EQ(Play(RadioType::KillEnemy), RadioType::FindEnemy); // too soon
    driver.RunSeconds(1.0);
    EXPECT_EQ(Play(RadioType::KillEnemy), RadioType::KillEnemy);
}

// The interval runs on the frames' time: the date may jump (or round differently in another
// run started in another second) without moving the radio's calls.
TEST_F(BattleRadioControlTest, TheDateDoesNotMoveTheInterval) {
    EXPECT_EQ(Play(RadioType::FindEnemy), RadioType::FindEnemy);
    driver.RunSeconds(0.5);
    clock.SetUnixSeconds(1'700'003'601); // an hour later by the date
    EXPECT_EQ(Play(RadioType::KillEnemy), RadioType::FindEnemy);
    driver.RunSeconds(2.0);
    clock.SetUnixSeconds(1'600'000'000); // back by years
    EXPECT_EQ(Play(RadioType::KillEnemy), RadioType::KillEnemy);
}

TEST_F(BattleRadioControlTest, ClearedDataLetsTheNextBattleCallAtOnce) {
    EXPECT_EQ(Play(RadioType::FindEnemy), RadioType::FindEnemy);
    BattleRadioControl::Instance()->ClearData();
    EXPECT_EQ(Play(RadioType::KillEnemy), RadioType::KillEnemy);
}

} // namespace
