// A hostage on the first campaign level, played headless from the first launch: it waits until
// the player comes near, then walks and runs after him through the level and pays once.

#include "tests/flow/boot/BootFixture.h"

#include "actors/hostage/AIHostage.h"
#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "battle/player/FPSPlayerControl.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/Transform.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

class HostageRescueTest : public BootTest {};

TEST_F(HostageRescueTest, AHostageTheStandingPlayerReachesFollowsHimThroughTheLevel) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return BattleRunning() && BattleData::Mode.BattleIsActive(); }, 10.0));
    FPSPlayerControl& player = *FPSPlayerControl::Instance();
    player.playerHealthMgr->isImmortal = true; // the level's soldiers fire at him meanwhile
    const engine::Vector3 start = player.playerTrans->position();
    auto point = engine::GameObject::Create("hostage point")->transform();
    point->SetPosition(start + engine::Vector3(0, 0, 8.0f));
    AISingleTData entry;
    entry.mouldData.modelType = AIModelType::Hostage;
    BotsDefine bot;
    bot.RobotName = "Hostage";
    engine::Ref<engine::GameObject> body =
        FPSAIControl::Instance()->SpwanPersonAI(entry, bot, FactionType::Neutral, nullptr, point);
    engine::Object::Destroy(point->gameObject());
    ASSERT_TRUE(body);
    engine::Ref<AIHostage> hostage = body->GetComponent<AIHostage>();
    hostage->isImmortal = true;
    const int32_t gold = GlobalData::localData->playerGold;
    auto apart = [&] {
        return engine::Vector3::Distance(hostage->transform()->position(), player.playerTrans->position());
    };
    RunSeconds(2.0);
    EXPECT_FALSE(hostage->HasFollowTarget()) << "8 m away it waits";

    player.playerTrans->SetPosition(start + engine::Vector3(0, 0, 5.0f)); // 3 m from it
    RunSeconds(3.0);
    EXPECT_TRUE(hostage->HasFollowTarget());
    EXPECT_LT(apart(), 2.0f) << "it came up to him";

    player.playerTrans->SetPosition(start); // he walks off 5 m
    RunSeconds(4.0);
    EXPECT_LT(apart(), 2.0f) << "and after him";
    EXPECT_EQ(GlobalData::localData->playerGold, gold + 50) << "paid once";
}

} // namespace
} // namespace game::testing_boot
