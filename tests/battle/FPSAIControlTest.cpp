/*
 * Runs the bot spawner inside a started battle and checks what it leaves behind in shared state. A
 * refused spawn must not change the side's list, and a death must give back the places the bot
 * held in the level. Bots enter through SpwanPersonAI and die through the fixture's PlayerKills,
 * so the release is tested along the path of a kill.
 */
#include "battle/FPSAIControl.h"

#include <gtest/gtest.h>

#include "actors/AICombatBody.h"
#include "actors/CombatPointClaims.h"
#include "battle/level/FPSLevelControl.h"
#include "tests/battle/BattleFixture.h"

namespace game::testing_battle {
namespace {

class FPSAIControlTest : public BattleTest {
protected:
    // The battle and the spawner are reached through Instance() and outlive a test, so the battle
    // is ended first and the bots are released after it.
    void TearDown() override {
        FPSBattleControl::Instance()->Dispose();
        FPSAIControl::Instance()->ReleaseAllAIObject();
    }
};

TEST_F(FPSAIControlTest, AModelWithoutABodyIsRefusedAtSpawn) {
    StartBattle();
    // The size is compared with its own earlier value and not with zero, so bots that the battle
    // put there itself do not matter.
    const std::size_t before = FPSAIControl::Instance()->activePersonTObjs.size();
    AISingleTData entry;
    entry.mouldData.modelType = AIModelType::Bunker;
    BotsDefine bot;
    bot.RobotName = "Bot";
    EXPECT_FALSE(FPSAIControl::Instance()->SpwanPersonAI(entry, bot, FactionType::T, nullptr, nullptr));
    EXPECT_EQ(FPSAIControl::Instance()->activePersonTObjs.size(), before) << "nothing joined the side";
}

// A one-visitor waypoint or a combat point held by a body that died stayed full for the rest of the
// battle, so the living skipped it.
TEST_F(FPSAIControlTest, ABodyThatDiesLeavesItsWaypointAndItsCombatPointToTheLiving) {
    StartBattle();
    AISingleTData entry;
    BotsDefine bot;
    bot.RobotName = "Bot";
    const engine::Ref<engine::GameObject> obj =
        FPSAIControl::Instance()->SpwanPersonAI(entry, bot, FactionType::T, nullptr, nullptr);
    ASSERT_TRUE(obj);
    auto* body = dynamic_cast<AICombatBody*>(FindAIBody(obj));
    ASSERT_NE(body, nullptr);
    // A new body cannot be hurt at first, and a kill tried too early would leave it alive and
    // still holding its places.
    ASSERT_TRUE(RunUntil([&] { return Mortal(obj); }, 4.0));

    FPSLevelControl& level = *FPSLevelControl::Instance();
    ASSERT_FALSE(level.waypointList.empty());
    body->SetWaypointArea(&level.waypointList.front().waypointArea);
    body->NextWaypoint();
    RuntimeWaypoint* point = body->targetWaypoint();
    ASSERT_NE(point, nullptr);
    // The body is entered by hand under its visitor id, so the waypoint counts it without the test
    // waiting for it to walk there.
    point->Enter(body->VisitorID());
    ASSERT_NE(body->GetCombatPoint(AICombatPointType::AmbushPoint, false, 0.0f, -1), nullptr)
        << "the level has combat points";

    PlayerKills(obj, false);
    // Both places are asked for by the same visitor id, which can still be read because the body
    // component is kept after the death.
    EXPECT_FALSE(point->IsOnWay(body->VisitorID()));
    EXPECT_EQ(level.combatPointClaims->Claimed(body->VisitorID()), nullptr);
}

} // namespace
} // namespace game::testing_battle
