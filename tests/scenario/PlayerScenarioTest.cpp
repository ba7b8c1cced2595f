#include "battle/player/FPSPlayerControl.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/WidgetSystem.h"
#include "tests/battle/player/BattleStateReset.h"
#include "ui/battle/InputUI.h"
#include "ui/battle/InputUITemplate.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace game;

namespace {

// A finger script as `--input` takes it, on the 1280 x 720 reference screen: push the stick
// forward for 1.7 s, drag the look pad 225 px right (45 degrees at the default look speed), then
// hold the fire button for two seconds.
constexpr const char* Script = "0.1 down 0 200 180\n"
                               "0.15 move 0 200 380\n"
                               "1.85 up 0 200 380\n"
                               "2.0 drag 1 800 500 1025 500 0.5\n"
                               "3.0 down 2 1140 230\n"
                               "5.0 up 2 1140 230\n";

TEST(PlayerScenarioTest, ScriptedTouchesWalkThePlayerTurnHimAndShootATargetDead) {
    Runtime::Reset();
    player_test::UseTemplates();
    WidgetSystem::Reset();
    player_test::ResetBattleState();
    player_test::SetPlayerArea({0, 0, 0}, 0.0f);
    Screen::SetSize(1280, 720);
    Screen::SetDpi(0.0f);

    auto floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
    Ref<FPSPlayerControl> player = FPSPlayerControl::Instance();
    player->SpawnPlayer(true, true);
    player->SetActive(true);
    const Vector3 start = player->playerTrans->position(); // a spawn point of the player area
    // 45 degrees right of the spot the walk ends on (about 10 m ahead), 7 m away
    const Vector3 walkEnd = start + Vector3(0, 0, 10.2f);
    auto target = GameObject::Create("Target");
    target->SetLayer(15);
    target->transform()->SetPosition(walkEnd + Vector3(5, 1.5f, 5));
    target->AddComponent<BoxCollider>()->SetSize({1.2f, 2, 1.2f});
    Ref<ShotTargetStandIn> health = target->AddComponent<ShotTargetStandIn>();

    InputUITemplate::Register();
    Ref<InputUI> overlay =
        Object::Instantiate(Resources::Load<GameObject>(std::string(InputUITemplate::TemplatePath)))
            ->GetComponent<InputUI>();
    overlay->playerMgr = player->playerMgr;
    overlay->playerWeaponMgr = player->playerWeaponMgr;
    overlay->savedSettings = {16.0f, 10.0f, 70.0f, false, false};
    overlay->ResetData();
    overlay->SetActive(true, true);

    Input::SetSource(ScriptedInput::Parse(Script, "scenario script"));
    HeadlessDriver driver;
    driver.RunSeconds(1.95);
    Vector3 walked = player->playerTrans->position();
    EXPECT_NEAR(walked.x, start.x, 0.05f);
    EXPECT_NEAR(walked.z, walkEnd.z, 0.6f) << "about 1.7 s at 6 m/s";
    driver.RunSeconds(1.0);
    EXPECT_NEAR(player->playerTrans->eulerAngles().y, 45.0f, 2.0f);
    EXPECT_EQ(health->health, 100.0f) << "not fired yet";
    driver.RunSeconds(2.5);
    EXPECT_TRUE(health->isDead());
    EXPECT_GT(player->playerWeaponMgr->shotCount, 3);

    Input::SetSource(nullptr);
    Object::DestroyImmediate(Resources::Load<GameObject>(std::string(InputUITemplate::TemplatePath)));
    Runtime::Reset();
    WidgetSystem::Reset();
    player_test::ResetBattleState();
}

} // namespace
