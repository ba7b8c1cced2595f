#include "ui/battle/InputUI.h"

#include "battle/bomb/FPSTimeBombControl.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/WidgetSystem.h"
#include "tests/battle/player/PlayerRigFixture.h"
#include "tests/weapons/ManagerLoadout.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/InputUITemplate.h"

#include <string>
#include <vector>

using namespace engine;
using namespace game;

namespace {

std::string At(Vector2 point) {
    return std::to_string(point.x) + " " + std::to_string(point.y);
}

// The player rig on its floor with the overlay copied from its template on a 1280 x 720 screen,
// linked to the rig's controller and a weapon manager holding a loadout of each kind, and switched on for
// input.
class InputUITest : public player_test::PlayerRigFixture {
public:
    void OnDefused() { ++defuses; }

protected:
    int32_t Defuses() const { return defuses; }
    int32_t defuses = 0;
    Ref<InputUI> ui;
    Ref<FPSWeaponManager> weapons;

    void SetUp() override {
        WidgetSystem::Reset();
        Screen::SetSize(1280, 720);
        Screen::SetDpi(0.0f);
        PlayerRigFixture::SetUp();
        InputUITemplate::Register();
        weapons = rig->AddComponent<FPSWeaponManager>();
        manager_test::GiveLoadout(*weapons, pivot);
        weapons->SetActive(true);
        ui = Object::Instantiate(Resources::Load<GameObject>(std::string(InputUITemplate::TemplatePath)))
                 ->GetComponent<InputUI>();
        ui->playerMgr = mover;
        ui->playerWeaponMgr = weapons;
        ui->savedSettings = {16.0f, 10.0f, 70.0f, false, false};
        ui->ResetData();
        ui->SetActive(true, true);
        vp_GlobalEvent<>::Register("MODE_RemoveTimeBomb", {this, &InputUITest::OnDefused});
        Run(1);
    }
    void TearDown() override {
        vp_GlobalEvent<>::Unregister("MODE_RemoveTimeBomb", {this, &InputUITest::OnDefused});
        FPSTimeBombControl::Instance()->BlastingModeEnd();
        Input::SetSource(nullptr);
        FPSTimeBombControl::Instance()->currentBombState = TimeBombState::None;
        FPSTimeBombControl::Instance()->playerIsUninstall = false;
        FPSTimeBombControl::Instance()->holdBombObj = 0;
        // A template asset lives until destroyed; the test's copy is gone with the scene.
        Object::DestroyImmediate(Resources::Load<GameObject>(std::string(InputUITemplate::TemplatePath)));
        PlayerRigFixture::TearDown();
        WidgetSystem::Reset();
    }
    void Play(const std::string& script, int frames) {
        Input::SetSource(ScriptedInput::Parse(script, "overlay script"));
        Run(frames);
    }
    void Tap(Vector2 point) { Play("0 tap 0 " + At(point) + "\n", 4); }
    // In the bomb mode at a site: what the player controller tells the overlay each frame.
    void StandAtSite(bool defender) {
        BattleData::Mode.IsPVPBlastingMode = true;
        MatchData::currentFactionType = defender ? FactionType::VB : FactionType::T;
        auto bomb = FPSTimeBombControl::Instance();
        bomb->holdBombObj = defender ? 0 : 1;
        bomb->blastingInstallAreaOne = Position();
        bomb->blastingInstallAreaTwo = Position() + Vector3(50, 0, 0);
        Run(1);
    }
};

TEST_F(InputUITest, TheStickWritesTheMovementAxesEachFrameAndTheBodyWalks) {
    Vector2 far = InputUITemplate::MoveStick + Vector2(0, 200);
    Play("0 down 0 " + At(InputUITemplate::MoveStick) + "\n0.05 move 0 " + At(far) + "\n1.05 up 0 " +
             At(far) + "\n",
         30);
    EXPECT_FLOAT_EQ(FPSInputData::MovementX, 0.0f);
    EXPECT_FLOAT_EQ(FPSInputData::MovementY, 1.0f);
    Vector3 start = Position();
    Run(60);
    EXPECT_FLOAT_EQ(FPSInputData::MovementY, 0.0f) << "the finger lifted";
    EXPECT_GT(Position().z - start.z, 3.0f) << "a little over half a second at full speed";
}

TEST_F(InputUITest, TheFireFlagFollowsEitherFireButtonOnlyWhileAutomaticFireIsOff) {
    Play("0 down 1 " + At(InputUITemplate::Fire) + "\n0.2 up 1 " + At(InputUITemplate::Fire) + "\n", 3);
    EXPECT_TRUE(FPSInputData::ButtonFireDown) << "right fire";
    Run(20);
    EXPECT_FALSE(FPSInputData::ButtonFireDown);
    Play("0 down 2 " + At(InputUITemplate::LeftFire) + "\n0.2 up 2 " + At(InputUITemplate::LeftFire) + "\n",
         3);
    EXPECT_TRUE(FPSInputData::ButtonFireDown) << "left fire";
    Run(20);

    weapons->SetActive(false); // its automatic fire would write the flag from its ray
    FPSInputData::ButtonAutoFireDown = true;
    FPSInputData::ButtonFireDown = true; // the weapon manager's
    Run(3);
    EXPECT_TRUE(FPSInputData::ButtonFireDown) << "under automatic fire the overlay never writes it";
}

TEST_F(InputUITest, TheWeaponManagerFiresInTheFrameTheOverlayWritesTheFireFlag) {
    const FPSShooterWeapon& rifle = *weapons->CurrentWeapon()->shooter;
    const int32_t loaded = rifle.rounds.ammo;
    Play("0.05 down 1 " + At(InputUITemplate::Fire) + "\n0.5 up 1 " + At(InputUITemplate::Fire) + "\n", 0);
    driver.RunUntil([] { return FPSInputData::ButtonFireDown; }, 20);
    ASSERT_TRUE(FPSInputData::ButtonFireDown);
    EXPECT_EQ(rifle.rounds.ammo, loaded - 1) << "one round fired in that frame";
    Run(40);
}

TEST_F(InputUITest, EachButtonCallsWhatItStandsFor) {
    Tap(InputUITemplate::Jump);
    EXPECT_FALSE(mover->grounded) << "jump";
    Run(90);
    Tap(InputUITemplate::Crouch);
    EXPECT_TRUE(FPSInputData::ButtonCrouchDown) << "crouch toggles on";
    Tap(InputUITemplate::Crouch);
    EXPECT_FALSE(FPSInputData::ButtonCrouchDown) << "and off";
    weapons->CurrentWeapon()->shooter->rounds.ammo = 1;
    Tap(InputUITemplate::Reload);
    EXPECT_TRUE(weapons->CurrentWeapon()->shooter->IsReloading());
    struct Row {
        Vector2 button;
        FPSWeaponEquipState slot;
    };
    for (const Row& row : {Row{InputUITemplate::SlotSniper, FPSWeaponEquipState::Equip2SniperSlot},
                           Row{InputUITemplate::SlotHandgun, FPSWeaponEquipState::Equip2ShotgunSlot},
                           Row{InputUITemplate::SlotMelee, FPSWeaponEquipState::Equip2MeleeSlot},
                           Row{InputUITemplate::Grenade, FPSWeaponEquipState::Equip2ThrowSlot},
                           Row{InputUITemplate::SlotMain, FPSWeaponEquipState::Equip2MainSlot}}) {
        Tap(row.button);
        EXPECT_EQ(manager_test::SlotInHand(*weapons), row.slot);
    }
}

TEST_F(InputUITest, APlantFillsInSevenSecondsOfFramesEvenAfterAPausedFirstFrame) {
    FPSTimeBombControl::Instance()->currentBombState = TimeBombState::Hold;
    FPSTimeBombControl::Instance()->holdBombObj = 1;
    StandAtSite(false);
    ASSERT_TRUE(ui->btnC4Install->gameObject()->activeSelf());
    // The overlay comes back while the game is paused, and the plant starts in a paused frame.
    Time::SetTimeScale(0.0f);
    ui->gameObject()->SetActive(false);
    Run(1);
    ui->gameObject()->SetActive(true);
    Run(1);
    Tap(InputUITemplate::Bomb);
    EXPECT_EQ(manager_test::SlotInHand(*weapons), FPSWeaponEquipState::Equip2C4Slot);
    Time::SetTimeScale(1.0f);
    Run(60 * 6);
    EXPECT_EQ(FPSTimeBombControl::Instance()->currentBombState, TimeBombState::Hold) << "not yet at 6 s";
    Run(60 + 5);
    EXPECT_EQ(FPSTimeBombControl::Instance()->currentBombState, TimeBombState::Settlement) << "planted";
    EXPECT_EQ(manager_test::SlotInHand(*weapons), FPSWeaponEquipState::Equip2MainSlot);
    EXPECT_FALSE(ui->clickedC4Btn);
}

TEST_F(InputUITest, ACancelledDefuseLeavesTheBombPlantedWithNobodyDefusing) {
    auto bomb = FPSTimeBombControl::Instance();
    bomb->InstallBomb(Position());
    StandAtSite(true);
    ASSERT_TRUE(ui->btnC4Cancel->gameObject()->activeSelf());
    Tap(InputUITemplate::Bomb);
    Run(30);
    EXPECT_EQ(bomb->currentBombState, TimeBombState::Uninstalling);
    EXPECT_TRUE(bomb->playerIsUninstall);

    // Fire during the defuse cancels it; that frame adds nothing to the fresh bar.
    Play("0 down 1 " + At(InputUITemplate::Fire) + "\n0.5 up 1 " + At(InputUITemplate::Fire) + "\n", 3);
    EXPECT_FALSE(ui->clickedC4Btn);
    EXPECT_EQ(ui->uninstallSlider->value(), 0.0f);
    EXPECT_EQ(bomb->currentBombState, TimeBombState::Settlement);
    EXPECT_FALSE(bomb->playerIsUninstall);
    Run(40);

    // Moving away cancels it too.
    Tap(InputUITemplate::Bomb);
    Run(10);
    ASSERT_TRUE(bomb->playerIsUninstall);
    FPSInputData::MovementX = 0.0f;
    Play("0 down 0 " + At(InputUITemplate::MoveStick) + "\n0.02 move 0 " +
             At(InputUITemplate::MoveStick + Vector2(60, 0)) + "\n0.3 up 0 0 0\n",
         4);
    EXPECT_FALSE(ui->clickedC4Btn);
    EXPECT_EQ(bomb->currentBombState, TimeBombState::Settlement);
    EXPECT_FALSE(bomb->playerIsUninstall);
    EXPECT_EQ(Defuses(), 0) << "not defused";
}

TEST_F(InputUITest, ADefuseReachingAFullBarDefuses) {
    auto bomb = FPSTimeBombControl::Instance();
    bomb->InstallBomb(Position());
    StandAtSite(true);
    Tap(InputUITemplate::Bomb);
    Run(60 * 7 + 5);
    EXPECT_EQ(Defuses(), 1);
    EXPECT_FALSE(bomb->playerIsUninstall);
    EXPECT_LE(ui->uninstallSlider->value(), 1.0f);
}

} // namespace

namespace {

TEST(BattleInputUIOpenerTest, TheOpenerShowsOneOverlayLinkedToThePlayerAndGivesItBack) {
    Runtime::Reset();
    WidgetSystem::Reset();
    player_test::UseTemplates();
    InputUITemplate::Register();
    FPSUIControl::ShowBattleInputUI();
    FPSUIControl::ShowBattleInputUI();
    std::vector<Ref<InputUI>> shown = Object::FindObjectsOfType<InputUI>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->playerMgr, FPSPlayerControl::Instance()->playerMgr);
    EXPECT_EQ(shown[0]->playerWeaponMgr, FPSPlayerControl::Instance()->playerWeaponMgr);
    FPSUIControl::SetBattleInputUIActive(true);
    EXPECT_TRUE(shown[0]->inputAble);
    FPSUIControl::HideBattleInputUI();
    EXPECT_FALSE(shown[0]->inputAble);
    EXPECT_FALSE(shown[0]->gameObject()->activeInHierarchy()) << "back in the pool";
    Object::DestroyImmediate(Resources::Load<GameObject>(std::string(InputUITemplate::TemplatePath)));
    Runtime::Reset();
    WidgetSystem::Reset();
}

} // namespace
