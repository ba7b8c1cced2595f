/*
 * Plays one headless run in which scripted fingers walk the player forward, turn him and fire at a
 * target placed where that path must end. The single test builds its world by hand: weapon data, a
 * floor, the spawned player, a box with health and the touch overlay, which shares the player and
 * weapon managers that the checks read. The script becomes the input source only after that, and
 * the driver then advances in three slices, each ending once a gesture is over, so that its effect
 * is checked alone.
 */
#include "battle/player/FPSPlayerControl.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "data/assets/DataAssetDocuments.h"
#include "data/assets/DataAssetLoading.h"
#include "data/global/GlobalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/WidgetSystem.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "tests/battle/player/BattleStateReset.h"
#include "ui/battle/InputUI.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace game;

namespace {

// A finger script as `--input` takes it, on the 1280 x 720 reference screen: push the stick
// forward for 1.7 s, drag the look pad 225 px right (45 degrees at the default look speed), then
// hold the fire button for two seconds with the shipped rifle (34 damage a round) in hand.
constexpr const char* Script = "0.1 down 0 200 180\n"
                               "0.15 move 0 200 380\n"
                               "1.85 up 0 200 380\n"
                               "2.0 drag 1 800 500 1025 500 0.5\n"
                               "3.0 down 2 1140 230\n"
                               "5.0 up 2 1140 230\n";

TEST(PlayerScenarioTest, ScriptedTouchesWalkThePlayerTurnHimAndShootATargetDead) {
    Runtime::Reset();
    player_test::UseTemplates();
    player_test::UseArmCatalogue();
    WidgetSystem::Reset();
    player_test::ResetBattleState();
    player_test::SetPlayerArea({0, 0, 0}, 0.0f);
    Screen::SetSize(1280, 720);
    Screen::SetDpi(0.0f);
    DataAssetDocuments::Register(FPS_SOURCE_DIR "/content");
    AnimatorControllerDocuments::SetContentRoot(FPS_SOURCE_DIR "/content");
    // Holding the shared pointer keeps the previous asset set alive while the test's own set
    // replaces it; the last line puts it back for later tests.
    std::shared_ptr<DataAssetSet> savedAssets = GlobalData::assets;
    GlobalData::assets = std::make_shared<DataAssetSet>();
    GlobalData::assets->weaponData = Resources::Load<WeaponInfo>(DataAssetPaths::WeaponInfo);
    ASSERT_TRUE(GlobalData::assets->weaponData);
    BattleData::Player.ShooterWeapon = {FPSShooterWeaponType::AK47};
    BattleData::Player.StartWeaponName = "AK47";

    auto floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    // One metre thick and centred at y = -0.5, so its top lies at y = 0, the height of the player
    // area.
    floor->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
    Ref<FPSPlayerControl> player = FPSPlayerControl::Instance();
    player->SpawnPlayer(true, true);
    player->SetActive(true);
    const Vector3 start = player->playerTrans->position(); // a spawn point of the player area
    // 45 degrees right of the spot the walk ends on (1.7 s at the rifle's walking speed), 7 m away
    const float speed = player->playerMgr->walkSpeed;
    // The stick is held from 0.15 s to 1.85 s, hence 1.7. The walk runs along +z because the
    // player area has a yaw of 0.
    const Vector3 walkEnd = start + Vector3(0, 0, 1.7f * speed);
    auto target = GameObject::Create("Target");
    target->SetLayer(15);
    target->SetTag("Enemy");
    // Equal x and z offsets give the 45 degrees, and the distance is sqrt(25 + 25), about 7.07 m.
    target->transform()->SetPosition(walkEnd + Vector3(5, 1.5f, 5));
    target->AddComponent<BoxCollider>()->SetSize({1.2f, 2, 1.2f});
    Ref<kit::HealthControllerBase> health = target->AddComponent<kit::HealthControllerBase>();
    health->maxHealth = 100.0f;
    health->ResetHealth();
    // A reference, not a copy: the ammo checks below read the live magazine of the weapon in hand.
    const FPSShooterWeapon& rifle = *player->playerWeaponMgr->CurrentWeapon()->shooter;
    ASSERT_EQ(rifle.weaponType, FPSShooterWeaponType::AK47);

    Ref<InputUI> overlay =
        Object::Instantiate(Resources::Load<GameObject>(std::string(InputUI::TemplatePath)))
            ->GetComponent<InputUI>();
    overlay->playerMgr = player->playerMgr;
    overlay->playerWeaponMgr = player->playerWeaponMgr;
    overlay->savedSettings = {16.0f, 10.0f, 70.0f, false, false};
    overlay->ResetData();
    overlay->SetActive(true, true);

    Input::SetSource(ScriptedInput::Parse(Script, "scenario script"));
    HeadlessDriver driver;
    // Ends 0.1 s after the stick is released and 0.05 s before the look drag starts, so only the
    // walk is measured.
    driver.RunSeconds(1.95);
    Vector3 walked = player->playerTrans->position();
    EXPECT_NEAR(walked.x, start.x, 0.05f);
    EXPECT_NEAR(walked.z, walkEnd.z, 0.1f * speed) << "about 1.7 s at full speed";
    // Now at 2.95 s: the turn is over and the fire finger comes down at 3.0 s, so health and
    // magazine must still be full.
    driver.RunSeconds(1.0);
    EXPECT_NEAR(player->playerTrans->eulerAngles().y, 45.0f, 2.0f);
    EXPECT_EQ(health->currentHealth, 100.0f) << "not fired yet";
    EXPECT_EQ(rifle.rounds.ammo, 30);
    // Now at 5.45 s, past the release at 5.0 s. Two rounds do 68 damage and leave the target
    // alive; the third makes 102, more than its 100 health.
    driver.RunSeconds(2.5);
    EXPECT_TRUE(health->isDead()) << "three rounds of 34";
    EXPECT_LE(rifle.rounds.ammo, 30 - 3);

    Input::SetSource(nullptr);
    Object::DestroyImmediate(Resources::Load<GameObject>(std::string(InputUI::TemplatePath)));
    Runtime::Reset();
    AssetsData::Reset();
    WidgetSystem::Reset();
    player_test::ResetBattleState();
    GlobalData::assets = savedAssets;
}

} // namespace
