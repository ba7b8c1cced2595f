/*
 * Plays scripted touches on the battle overlay and reads their effect on FPSInputData, the weapon
 * manager, the player's body and the bomb. Place gives a widget's position, At writes it into a
 * script line, Play takes the script and a number of frames to run, and Run lets more frames pass,
 * 60 to the second. Other tests send global events in place of the game's senders and check which
 * buttons the overlay shows. FPSInputData and the bomb control are shared state, so the order of
 * touches and frames within a test matters. The last test opens the overlay through FPSUIControl
 * instead of the fixture.
 */
#include "ui/battle/InputUI.h"

#include "battle/bomb/FPSTimeBombControl.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/assets/DataAssetDocuments.h"
#include "data/assets/DataAssetLoading.h"
#include "data/global/GlobalData.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/WidgetSystem.h"
#include "tests/support/ShippedCatalogue.h"
#include "tests/ui/battle/InputUIFixture.h"
#include "tests/ui/battle/OverlayPlaces.h"
#include "tests/weapons/ManagerLoadout.h"
#include "ui/battle/FPSUIControl.h"
#include "weapons/melee/FPSMeleeWeapon.h"

#include <string>
#include <vector>

using namespace engine;
using namespace game;

namespace {

using overlay_test::At;
using overlay_test::Place;

using overlay_test::InputUITest;

// The finger goes down on the stick, is dragged 200 up and lifts at 1.05 s. Play runs 30 frames,
// 0.5 s, so the axes are read while it is still held; the walk is then measured over the remaining
// 0.55 s.
TEST_F(InputUITest, TheStickWritesTheMovementAxesEachFrameAndTheBodyWalks) {
    Vector2 far = Place(ui->movementCtrl->joystickRoot) + Vector2(0, 200);
    // Each script line holds a time in seconds, an action, a finger number and a position.
    Play("0 down 0 " + At(Place(ui->movementCtrl->joystickRoot)) + "\n0.05 move 0 " + At(far) +
             "\n1.05 up 0 " + At(far) + "\n",
         30);
    EXPECT_FLOAT_EQ(FPSInputData::MovementX, 0.0f);
    // The long drag gives exactly 1, the end of the axis range.
    EXPECT_FLOAT_EQ(FPSInputData::MovementY, 1.0f);
    Vector3 start = Position();
    Run(60);
    EXPECT_FLOAT_EQ(FPSInputData::MovementY, 0.0f) << "the finger lifted";
    EXPECT_GT(Position().z - start.z, 3.0f) << "a little over half a second at full speed";
}

// Each press is read after 3 frames, 0.05 s, well before the lift at 0.2 s. The 20 frames that
// follow pass the lift, so the flag must have fallen again before the next button is tried.
TEST_F(InputUITest, TheFireFlagFollowsEitherFireButtonOnlyWhileAutomaticFireIsOff) {
    Play("0 down 1 " + At(Place(ui->rotationCtrl->fireRect)) + "\n0.2 up 1 " +
             At(Place(ui->rotationCtrl->fireRect)) + "\n",
         3);
    EXPECT_TRUE(FPSInputData::ButtonFireDown) << "right fire";
    Run(20);
    EXPECT_FALSE(FPSInputData::ButtonFireDown);
    Play("0 down 2 " + At(Place(ui->btnLeftFire)) + "\n0.2 up 2 " + At(Place(ui->btnLeftFire)) + "\n", 3);
    EXPECT_TRUE(FPSInputData::ButtonFireDown) << "left fire";
    Run(20);

    weapons->SetActive(false); // its automatic fire would write the flag from its ray
    FPSInputData::ButtonAutoFireDown = true;
    // No finger is on a fire button here, so an overlay that still wrote the flag would turn it
    // false within the next 3 frames.
    FPSInputData::ButtonFireDown = true; // the weapon manager's
    Run(3);
    EXPECT_TRUE(FPSInputData::ButtonFireDown) << "under automatic fire the overlay never writes it";
}

// Checks the order of updates within one frame: the overlay has to write the flag before the
// weapon manager reads it, or the shot would come a frame late.
TEST_F(InputUITest, TheWeaponManagerFiresInTheFrameTheOverlayWritesTheFireFlag) {
    // A reference, so rifle.rounds.ammo below is the live count, while loaded keeps the count from
    // before the shot.
    const FPSShooterWeapon& rifle = *weapons->CurrentWeapon()->shooter;
    const int32_t loaded = rifle.rounds.ammo;
    Play("0.05 down 1 " + At(Place(ui->rotationCtrl->fireRect)) + "\n0.5 up 1 " +
             At(Place(ui->rotationCtrl->fireRect)) + "\n",
         0);
    // Stops at the first frame with the flag set. The press comes at 0.05 s, about frame 3, so 20
    // frames are ample; running further could fire more rounds and spoil the count.
    driver.RunUntil([] { return FPSInputData::ButtonFireDown; }, 20);
    ASSERT_TRUE(FPSInputData::ButtonFireDown);
    EXPECT_EQ(rifle.rounds.ammo, loaded - 1) << "one round fired in that frame";
    // Passes the lift at 0.5 s, so the finger is no longer down when the test ends.
    Run(40);
}

TEST_F(InputUITest, EachButtonCallsWhatItStandsFor) {
    Tap(Place(ui->btnJump));
    EXPECT_FALSE(mover->grounded) << "jump";
    // A second and a half to land before the crouch is tried.
    Run(90);
    Tap(Place(ui->btnCrouch));
    EXPECT_TRUE(FPSInputData::ButtonCrouchDown) << "crouch toggles on";
    Tap(Place(ui->btnCrouch));
    EXPECT_FALSE(FPSInputData::ButtonCrouchDown) << "and off";
    // One round left, so that there is something to reload.
    weapons->CurrentWeapon()->shooter->rounds.ammo = 1;
    Tap(Place(ui->btnReload));
    EXPECT_TRUE(weapons->CurrentWeapon()->shooter->IsReloading());
    BattleData::Player.SetBuffProp(FPSPropType::Grenade, 1); // a grenade to take out
    struct Row {
        Vector2 button;
        FPSWeaponEquipState slot;
    };
    // The places are worked out before the first tap. The main slot comes last, with the grenade
    // in hand, so its tap too has to change the weapon.
    for (const Row& row : {Row{Place(ui->slotSniper), FPSWeaponEquipState::Equip2SniperSlot},
                           Row{Place(ui->slotHandgun), FPSWeaponEquipState::Equip2ShotgunSlot},
                           Row{Place(ui->slotMelee), FPSWeaponEquipState::Equip2MeleeSlot},
                           Row{Place(ui->btnGrenade), FPSWeaponEquipState::Equip2ThrowSlot},
                           Row{Place(ui->slotMain), FPSWeaponEquipState::Equip2MainSlot}}) {
        Tap(row.button);
        EXPECT_EQ(manager_test::SlotInHand(*weapons), row.slot);
    }
}

// The bar must fill from game time, so frames at time scale 0 add nothing. After the pause, 360
// frames are 6 s and leave the bomb held; 65 more make 425 frames, about 7.08 s, and complete the
// plant.
TEST_F(InputUITest, APlantFillsInSevenSecondsOfFramesEvenAfterAPausedFirstFrame) {
    FPSTimeBombControl::Instance()->currentBombState = TimeBombState::Hold;
    FPSTimeBombControl::Instance()->holdBombObj = 1;
    StandAtSite(false);
    ASSERT_TRUE(ui->btnC4Install->gameObject()->activeSelf());
    // The overlay comes back while the game is paused, and the plant starts in a paused frame.
    Time::SetTimeScale(0.0f);
    // Off for one frame and on for the next, both at time scale 0, so that the overlay's first
    // frame after its return has no elapsed time.
    ui->gameObject()->SetActive(false);
    Run(1);
    ui->gameObject()->SetActive(true);
    Run(1);
    Tap(Place(ui->btnC4Install));
    EXPECT_EQ(manager_test::SlotInHand(*weapons), FPSWeaponEquipState::Equip2C4Slot);
    Time::SetTimeScale(1.0f);
    Run(60 * 6);
    EXPECT_EQ(FPSTimeBombControl::Instance()->currentBombState, TimeBombState::Hold) << "not yet at 6 s";
    Run(60 + 5);
    EXPECT_EQ(FPSTimeBombControl::Instance()->currentBombState, TimeBombState::Settlement) << "planted";
    EXPECT_EQ(manager_test::SlotInHand(*weapons), FPSWeaponEquipState::Equip2MainSlot);
    EXPECT_FALSE(ui->clickedC4Btn);
}

// A defuse is started twice and broken off twice, by firing and by moving. Each time the bomb must
// go from Uninstalling back to Settlement, its planted state, with playerIsUninstall cleared.
TEST_F(InputUITest, ACancelledDefuseLeavesTheBombPlantedWithNobodyDefusing) {
    auto bomb = FPSTimeBombControl::Instance();
    bomb->InstallBomb(Position());
    StandAtSite(true);
    ASSERT_TRUE(ui->btnC4Cancel->gameObject()->activeSelf());
    Tap(Place(ui->btnC4Install));
    // Half a second of the seven, so the bar has begun to fill but is far from done.
    Run(30);
    EXPECT_EQ(bomb->currentBombState, TimeBombState::Uninstalling);
    EXPECT_TRUE(bomb->playerIsUninstall);

    // Fire during the defuse cancels it; that frame adds nothing to the fresh bar.
    Play("0 down 1 " + At(Place(ui->rotationCtrl->fireRect)) + "\n0.5 up 1 " +
             At(Place(ui->rotationCtrl->fireRect)) + "\n",
         3);
    EXPECT_FALSE(ui->clickedC4Btn);
    EXPECT_EQ(ui->uninstallSlider->value(), 0.0f);
    EXPECT_EQ(bomb->currentBombState, TimeBombState::Settlement);
    EXPECT_FALSE(bomb->playerIsUninstall);
    // Passes the lift at 0.5 s; a finger still on the fire button would cancel the next defuse as
    // well.
    Run(40);

    // Moving away cancels it too.
    Tap(Place(ui->btnC4Install));
    Run(10);
    ASSERT_TRUE(bomb->playerIsUninstall);
    // Starts the axis at zero, so the cancel has to come from the stick movement played next.
    FPSInputData::MovementX = 0.0f;
    // The drag comes at 0.02 s and 4 frames last about 0.07 s, so the state is read while the
    // stick is still pushed sideways.
    Play("0 down 0 " + At(Place(ui->movementCtrl->joystickRoot)) + "\n0.02 move 0 " +
             At(Place(ui->movementCtrl->joystickRoot) + Vector2(60, 0)) + "\n0.3 up 0 0 0\n",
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
    Tap(Place(ui->btnC4Install));
    // 425 frames, about 7.08 s, just past the seven seconds a full bar takes.
    Run(60 * 7 + 5);
    EXPECT_EQ(Defuses(), 1);
    EXPECT_FALSE(bomb->playerIsUninstall);
    // The last frame overshoots the seven seconds, and the slider must not show more than full.
    EXPECT_LE(ui->uninstallSlider->value(), 1.0f);
}

// What the weapon manager and the skill send while the overlay's buttons act, in order.
class EventJournal {
public:
    std::vector<std::string> entries;

    // Registers this object's address, so a journal must stay where it was made and not be copied
    // or moved while it listens.
    EventJournal() {
        vp_GlobalEvent<bool>::Register("MODE_SetChangelessGatlingActive", {this, &EventJournal::OnGatling});
        vp_GlobalEvent<int32_t>::Register("MODE_PickupWeapon", {this, &EventJournal::OnPickup});
        vp_GlobalEvent<>::Register("BATTLE_ZombieSkill2DEffect", {this, &EventJournal::OnSkill});
    }
    // Names the same object and method pairs as the constructor. A pair left registered would have
    // the event call a destroyed journal.
    ~EventJournal() {
        vp_GlobalEvent<bool>::Unregister("MODE_SetChangelessGatlingActive", {this, &EventJournal::OnGatling});
        vp_GlobalEvent<int32_t>::Unregister("MODE_PickupWeapon", {this, &EventJournal::OnPickup});
        vp_GlobalEvent<>::Unregister("BATTLE_ZombieSkill2DEffect", {this, &EventJournal::OnSkill});
    }
    // The event's flag says whether the seat can be used, so true reads as free and false as
    // taken.
    void OnGatling(bool able) { entries.push_back(std::string("gatling seat ") + (able ? "free" : "taken")); }
    void OnPickup(int32_t id) { entries.push_back("picked up " + std::to_string(id)); }
    void OnSkill() { entries.push_back("skill effect"); }
};

// One button serves two kinds of offer. An ordinary gun sends MODE_PickupWeapon with its drop id
// and uses up the offer; the gatling sends no pick-up but takes the seat and swaps the button for
// the leave button. The journal is compared whole, so an extra event fails the test too.
TEST_F(InputUITest, ThePickUpButtonTakesTheOfferedGunOrMountsTheGatlingAndLeaveGetsOff) {
    EventJournal journal;
    weapons->controller = mover; // the gatling seat moves the player through the controller
    // Sends the event that offers a gun lying 3 units from the player. The id 7 is what a pick-up
    // has to report back.
    auto offer = [this](FPSShooterWeaponType gun) {
        AIDropWeaponData data;
        data.dropID = 7;
        data.shotWeapon = gun;
        data.pos = Position() + Vector3(3, 0, 0);
        vp_GlobalEvent<bool, AIDropWeaponData>::Send("INPUT_UpdateDropWeaponAble", true, data);
        EXPECT_TRUE(ui->btnPickUpWeapon->gameObject()->activeSelf());
    };
    offer(FPSShooterWeaponType::AWP);
    Tap(Place(ui->btnPickUpWeapon));
    EXPECT_EQ(journal.entries, std::vector<std::string>{"picked up 7"});
    EXPECT_FALSE(ui->triggerAble) << "the offer is used up";
    Tap(Place(ui->btnPickUpWeapon));
    EXPECT_EQ(journal.entries.size(), 1u) << "a second tap does nothing";

    journal.entries.clear();
    offer(FPSShooterWeaponType::Changeless_Gatling);
    Tap(Place(ui->btnPickUpWeapon));
    EXPECT_EQ(journal.entries, std::vector<std::string>{"gatling seat taken"});
    EXPECT_FALSE(ui->btnPickUpWeapon->gameObject()->activeSelf());
    ASSERT_TRUE(ui->btnCancelGatling->gameObject()->activeSelf());
    Tap(Place(ui->btnCancelGatling)); // the same place leaves the seat
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"gatling seat taken", "gatling seat free"}));
    EXPECT_TRUE(ui->triggerAble) << "the seat is offered again";
    EXPECT_TRUE(ui->btnPickUpWeapon->gameObject()->activeSelf());
    EXPECT_FALSE(ui->btnCancelGatling->gameObject()->activeSelf());

    // With false the overlay drops the stored gun, so the empty data sent along is not kept.
    vp_GlobalEvent<bool, AIDropWeaponData>::Send("INPUT_UpdateDropWeaponAble", false, AIDropWeaponData{});
    EXPECT_FALSE(ui->triggerWeaponData.has_value()) << "leaving the trigger forgets the gun";
    EXPECT_FALSE(ui->btnPickUpWeapon->gameObject()->activeSelf());
}

TEST_F(InputUITest, TheCancelAndSpecialButtonsShowAsTheWeaponManagerSays) {
    vp_GlobalEvent<bool>::Send("INPUT_UpdateCancelBtnAble", true);
    ASSERT_TRUE(ui->btnCancel->gameObject()->activeSelf());
    Tap(Place(ui->btnCancel));
    EXPECT_FALSE(ui->btnCancel->gameObject()->activeSelf()) << "a tap cancels and hides it";

    // The special button depends on the weapon in hand, so the switch gets a second of frames to
    // finish before the event is sent.
    weapons->WeaponSwitch(FPSWeaponEquipState::Equip2SniperSlot);
    Run(60);
    vp_GlobalEvent<>::Send("INPUT_UpdateSpecialBtnAble");
    // The expected value is worked out from the manager: the button shows when the weapon has a
    // special action and the fire mode is Touch.
    EXPECT_EQ(ui->btnSpecial->gameObject()->activeSelf(),
              weapons->SpecialAction() && weapons->FireMode() == FPSFireInputMode::Touch);
    vp_GlobalEvent<FPSWeaponEquipState>::Send("INPUT_UpdateSlotSelect",
                                              FPSWeaponEquipState::Equip2SniperSlot);
    EXPECT_TRUE(ui->slotSniperSelect->gameObject()->activeSelf());
    EXPECT_FALSE(ui->slotMainSelect->gameObject()->activeSelf());
    // Selecting the throw slot must clear the previous frame even though no other one lights up.
    vp_GlobalEvent<FPSWeaponEquipState>::Send("INPUT_UpdateSlotSelect", FPSWeaponEquipState::Equip2ThrowSlot);
    EXPECT_FALSE(ui->slotSniperSelect->gameObject()->activeSelf()) << "no frame for the grenade";
}

TEST_F(InputUITest, AutomaticFireFollowsTheWeaponAndTheSavedSwitchAndHidesBothFireButtons) {
    // The rows below hold for touch firing, so another mode ends the test at once.
    ASSERT_EQ(weapons->FireMode(), FPSFireInputMode::Touch);
    struct Row {
        bool weaponCan;
        bool savedOn;
        bool autoFire;
    };
    // Automatic fire needs both the weapon's ability and the saved switch, as the first row
    // against the other two shows. In the third row the weapon cannot fire by itself but aim
    // assist stays on, because that follows the saved switch alone.
    for (const Row& row : {Row{true, true, true}, Row{true, false, false}, Row{false, true, false}}) {
        weapons->CurrentWeapon()->shooter->canAutoFire = row.weaponCan;
        ui->savedSettings.autoFire = row.savedOn;
        ui->savedSettings.autoLock = row.savedOn;
        vp_GlobalEvent<>::Send("INPUT_UpdateAttackBtnAble");
        EXPECT_EQ(FPSInputData::ButtonAutoFireDown, row.autoFire) << row.weaponCan << row.savedOn;
        EXPECT_EQ(FPSInputData::ButtonAutoLockDown, row.savedOn) << "the saved aim-assist switch alone";
        EXPECT_EQ(ui->btnLeftFire->gameObject()->activeSelf(), !row.autoFire);
        EXPECT_EQ(ui->rotationCtrl->fireRect->gameObject()->activeSelf(), !row.autoFire);
    }
}

// The shipped weapons asset says which slot each gun goes to.
TEST_F(InputUITest, AmmunitionShowsOnTheGunsSlotAndOnlyTheLoadoutsSlotsCanBeTapped) {
    DataAssetDocuments::Register(FPS_SOURCE_DIR "/content");
    // Swaps in a set holding just the weapon data, and keeps the old set for the end of the test.
    std::shared_ptr<DataAssetSet> saved = std::exchange(GlobalData::assets, std::make_shared<DataAssetSet>());
    GlobalData::assets->weaponData = Resources::Load<WeaponInfo>(DataAssetPaths::WeaponInfo);
    ASSERT_TRUE(GlobalData::assets->weaponData);
    using Gun = FPSShooterWeaponType;
    vp_GlobalEvent<Gun, int32_t, int32_t>::Send("INPUT_UpdateAmmo", Gun::AWP, 4, 12);
    EXPECT_EQ(ui->slotSniperAmmoTxt->text(), "4");
    EXPECT_EQ(ui->slotSniperTotalTxt->text(), "/12  ");
    // A count of -1 means unlimited and shows as the infinity sign, in the magazine and in the
    // total alike.
    vp_GlobalEvent<Gun, int32_t, int32_t>::Send("INPUT_UpdateAmmo", Gun::AK47, -1, 30);
    EXPECT_EQ(ui->slotMainAmmoTxt->text(), "∞");
    EXPECT_EQ(ui->slotMainTotalTxt->text(), "/30  ");
    // This gun belongs to the slot called slotHandgun, the same one whose tap equips
    // Equip2ShotgunSlot.
    vp_GlobalEvent<Gun, int32_t, int32_t>::Send("INPUT_UpdateAmmo", Gun::Remington_870, -1, -1);
    EXPECT_EQ(ui->slotHandgunAmmoTxt->text(), "∞");
    EXPECT_EQ(ui->slotHandgunTotalTxt->text(), "/∞  ");

    BattleData::Player.ShooterWeapon = {Gun::AK47, Gun::AWP};
    vp_GlobalEvent<>::Send("INPUT_UpdateSlotAble");
    EXPECT_TRUE(ui->slotMain->interactable);
    EXPECT_TRUE(ui->slotSniper->interactable);
    EXPECT_FALSE(ui->slotHandgun->interactable) << "no shotgun in the loadout";
    GlobalData::assets = saved;
}

// A zombie player with the Zombie3 claw in hand: the skill makes him run faster.
TEST_F(InputUITest, TheZombieSkillRunsFiveSecondsAndBlocksItsButtonForTwenty) {
    EventJournal journal;
    auto control = FPSPlayerControl::Instance();
    control->playerMgr = mover;
    control->playerWeaponMgr = weapons;
    weapons->controller = mover; // equipping sets the claw's own speed
    // The record is changed in place, and before the switch below, so that the claw is already
    // Zombie3 when it is equipped.
    for (FPSWeaponManager::FPSWeapon& record : weapons->weapons) {
        if (record.melee && record.equipType == FPSWeaponEquipState::Equip2MeleeSlot) {
            record.melee->weaponType = FPSMeleeWeaponType::Zombie3;
        }
    }
    weapons->WeaponSwitch(FPSWeaponEquipState::Equip2MeleeSlot);
    Run(60);
    BattleData::Settlement.PlayerIsZombie = true;
    BattleData::Player.MeleeWeapon = FPSMeleeWeaponType::Zombie3;
    // Runs after the zombie state and claw are set, so that the overlay swaps the weapon slots for
    // the skill button.
    ui->ResetData();
    ASSERT_TRUE(ui->skillBtn->gameObject()->activeSelf());
    EXPECT_FALSE(ui->slotMain->gameObject()->activeSelf()) << "a zombie has no weapon slots";
    // Read after equipping, which sets the claw's own speed; the 1.6 factor applies to that value.
    const float walk = mover->walkSpeed;

    Tap(Place(ui->skillBtn));
    EXPECT_NEAR(mover->walkSpeed, walk * 1.6f, 1e-4f);
    EXPECT_EQ(journal.entries, std::vector<std::string>{"skill effect"});
    EXPECT_TRUE(ui->zombieSkillMask->gameObject()->activeSelf());
    EXPECT_FALSE(ui->skillBtn->interactable);
    Run(60 * 5 - 10); // about 4.9 s in
    EXPECT_NEAR(mover->walkSpeed, walk * 1.6f, 1e-4f);
    // The mask shows the share of the 20 s still to wait: about 4.9 s in, 15.1 / 20 = 0.755. The
    // tolerance of 0.02 allows 0.4 s either way.
    EXPECT_NEAR(ui->zombieSkillMask->fillAmount(), 15.1f / 20.0f, 0.02f);
    Run(15);
    EXPECT_NEAR(mover->walkSpeed, walk, 1e-4f) << "off after 5 s";
    // Called directly because the button is not interactable now; the method has to refuse by
    // itself.
    ui->OnZombieSkill(); // blocked while cooling down
    EXPECT_EQ(journal.entries.size(), 1u);
    Run(60 * 15 - 20); // about 19.9 s in
    // The flag is true while the skill runs or cools down, so true means that it cannot be used.
    EXPECT_TRUE(ui->zombieSkillAble);
    Run(20);
    EXPECT_FALSE(ui->zombieSkillAble) << "free again after 20 s";
    EXPECT_TRUE(ui->skillBtn->interactable);
    EXPECT_FALSE(ui->zombieSkillMask->gameObject()->activeSelf());
    Tap(Place(ui->skillBtn));
    EXPECT_EQ(journal.entries.size(), 2u);

    // Turning input off must end the cool-down at once, without waiting out the rest of the 20 s.
    ui->SetActive(false, true); // input off mid-effect: the button is free for the next life
    EXPECT_FALSE(ui->zombieSkillAble);
    EXPECT_TRUE(ui->skillBtn->interactable);
}

} // namespace

namespace {

// Uses no fixture, so it prepares and clears the global state itself. The second Show call must
// find the first overlay again and not add another, and hiding must switch off both its input and
// its object.
TEST(BattleInputUIOpenerTest, TheOpenerShowsOneOverlayLinkedToThePlayerAndGivesItBack) {
    Runtime::Reset();
    WidgetSystem::Reset();
    player_test::UseTemplates();
    testing_support::UseShippedCatalogue();
    FPSUIControl::Instance()->ShowBattleInputUI();
    FPSUIControl::Instance()->ShowBattleInputUI();
    std::vector<Ref<InputUI>> shown = Object::FindObjectsOfType<InputUI>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->playerMgr, FPSPlayerControl::Instance()->playerMgr);
    EXPECT_EQ(shown[0]->playerWeaponMgr, FPSPlayerControl::Instance()->playerWeaponMgr);
    FPSUIControl::Instance()->SetBattleInputUIActive(true);
    EXPECT_TRUE(shown[0]->inputAble);
    FPSUIControl::Instance()->HideBattleInputUI();
    EXPECT_FALSE(shown[0]->inputAble);
    EXPECT_FALSE(shown[0]->gameObject()->activeInHierarchy()) << "back in the pool";
    // Removes the loaded template before the runtime and widgets are reset, so that nothing of it
    // reaches the next test.
    Object::DestroyImmediate(Resources::Load<GameObject>(std::string(InputUI::TemplatePath)));
    AssetsData::Reset();
    Runtime::Reset();
    WidgetSystem::Reset();
}

} // namespace
