#include "battle/FPSAIControl.h"

#include <gtest/gtest.h>

#include "tests/battle/BattleFixture.h"

namespace game::testing_battle {
namespace {

class FPSAIControlTest : public BattleTest {
protected:
    void TearDown() override {
        FPSBattleControl::Instance()->Dispose();
        FPSAIControl::Instance()->ReleaseAllAIObject();
    }
};

TEST_F(FPSAIControlTest, AModelWithoutABodyIsRefusedAtSpawn) {
    StartBattle();
    const std::size_t before = FPSAIControl::Instance()->activePersonTObjs.size();
    AISingleTData entry;
    entry.mouldData.modelType = AIModelType::Bunker;
    BotsDefine bot;
    bot.RobotName = "Bot";
    EXPECT_FALSE(FPSAIControl::Instance()->SpwanPersonAI(entry, bot, FactionType::T, nullptr, nullptr));
    EXPECT_EQ(FPSAIControl::Instance()->activePersonTObjs.size(), before) << "nothing joined the side";
}

} // namespace
} // namespace game::testing_battle
