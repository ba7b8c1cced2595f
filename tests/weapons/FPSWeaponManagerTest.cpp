/*
 * Checks the weapon manager with a whole loadout: switching slots, reloading, throwing, bans,
 * pick-ups, the fixed gatling, the arms and crosshair, and what remains after it is destroyed.
 * GiveLoadout fills the manager's records; a test then calls the manager as the game would and
 * reads the records, the saved item counts or the shared battle data. The first fixture has a bare
 * manager, the second adds arms and a crosshair before the loadout is given. Much of the state is
 * static, so tests that replace tables or register handlers undo that themselves. Destroyed
 * objects are checked after a further frame has run.
 */
#include "weapons/FPSWeaponManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "battle/BattleSeams.h"
#include "battle/FPSAIControl.h"
#include "battle/MatchData.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/render/MeshRenderer.h"
#include "tests/weapons/ManagerLoadout.h"
#include "tests/weapons/firearm/FirearmFixture.h"
#include "weapons/arms/FPSArmController.h"
#include "weapons/arms/FPSWeaponSight.h"
#include "weapons/firearm/FPSShooterWeaponChangelessGatling.h"
#include "weapons/firearm/FPSShooterWeaponWithScope.h"
#include "weapons/firearm/FPSWeaponSkin.h"

namespace game {
namespace {

using Slot = FPSWeaponEquipState;
using Kind = FPSShooterWeaponType;

// Keeps the values sent with the gatling seat event in the order they arrive, so a test can check
// the sequence as well as the last state.
struct GatlingJournal {
    std::vector<bool> seatFree;
    void OnSeat(bool free) { seatFree.push_back(free); }
};

// A weapon manager on its own object holding the test loadout (rifle, sniper rifle, shotgun,
// knife, bomb, grenade; the rifle in hand), on the firearm fixture's saved game.
class FPSWeaponManagerTest : public firearm_test::FirearmFixture {
protected:
    // The loadout comes last because it needs the manager, and the shoot point that the firearm
    // fixture provides.
    void SetUp() override {
        FirearmFixture::SetUp();
        BattleSeams::Install(); // dropped guns reach the bodies' control
        manager = engine::GameObject::Create("Rig")->AddComponent<FPSWeaponManager>();
        manager_test::GiveLoadout(*manager, shootPoint);
    }
    // Ask for a firearm's slot: the shooter is dereferenced unchecked, and the knife's or the
    // grenade's record has none. An absent slot throws, which fails the test at once.
    FPSShooterWeapon& Firearm(Slot slot) {
        for (const FPSWeaponManager::FPSWeapon& record : manager->weapons) {
            if (record.equipType == slot) {
                return *record.shooter;
            }
        }
        throw std::logic_error("no firearm in that slot");
    }
    Slot InHand() const { return manager_test::SlotInHand(*manager); }

    engine::Ref<FPSWeaponManager> manager;
};

TEST_F(FPSWeaponManagerTest, ASwitchToTheSlotInHandKeepsTheReloadAndAnotherSlotCancelsItWithoutMovingRounds) {
    FPSShooterWeapon& rifle = Firearm(Slot::Equip2MainSlot);
    // With one round left in the clip there is room to load more, so the reload really starts.
    rifle.rounds.ammo = 1;
    manager->WeaponReload();
    ASSERT_TRUE(rifle.IsReloading());
    manager->WeaponSwitch(Slot::Equip2MainSlot);
    EXPECT_TRUE(rifle.IsReloading()) << "the slot in hand: nothing happens";
    manager->WeaponSwitch(Slot::Equip2SniperSlot);
    EXPECT_EQ(InHand(), Slot::Equip2SniperSlot);
    EXPECT_FALSE(rifle.IsReloading());
    // A cancelled reload moves nothing: the clip still holds its 1 round and the reserve its 3.
    EXPECT_EQ(rifle.rounds.ammo, 1);
    EXPECT_EQ(rifle.rounds.totalAmmo, 3);
    manager->WeaponSwitch(Slot::Equip2TankSlot);
    EXPECT_EQ(InHand(), Slot::Equip2SniperSlot) << "a slot nobody has leaves the weapon in hand";
    // The two kinds of miss differ: an unknown slot changes nothing, while an unknown name falls
    // back to the first record, here the rifle.
    manager->EquipWeapon("Nothing");
    EXPECT_EQ(InHand(), Slot::Equip2MainSlot) << "a name nobody has equips the first record";
}

TEST_F(FPSWeaponManagerTest, AThrowFromTheKnifeSpendsAGrenadeAndReturnsToTheFirearmsSlot) {
    // The shotgun is drawn before the knife so that the expected slot differs both from the weapon
    // held just before the throw and from the first record.
    manager->WeaponSwitch(Slot::Equip2ShotgunSlot);
    manager->WeaponSwitch(Slot::Equip2MeleeSlot);
    manager->WeaponSwitch(Slot::Equip2ThrowSlot);
    ASSERT_EQ(InHand(), Slot::Equip2ThrowSlot);
    // Calls the handler directly, as the grenade does when its throw is over. Spending the grenade
    // and choosing the next weapon both hang on this call.
    manager->CurrentWeapon()->thrower->onThrowEnd();
    EXPECT_EQ(InHand(), Slot::Equip2ShotgunSlot) << "the last firearm's slot, not the knife's";
    EXPECT_EQ(SavedProps(FPSPropType::Grenade), 2);
}

TEST_F(FPSWeaponManagerTest, AThrowInALifeWithoutAFirearmStaysWithTheGrenadeWhateverTheLastLifeHeld) {
    // Gives the manager a firearm slot to remember. If ResetWeapon kept it, the throw below would
    // try to return to a slot that the new loadout does not have.
    manager->WeaponSwitch(Slot::Equip2SniperSlot); // this life held firearms
    manager->ResetWeapon();                        // the next life's loadout: no firearm
    manager_test::GiveLoadout(*manager, shootPoint, false);
    manager->WeaponSwitch(Slot::Equip2ThrowSlot);
    // UnEquip means there is no slot to go back to, so the end of the throw leaves the grenade in
    // hand.
    EXPECT_EQ(manager->ThrowLastSlot(), Slot::UnEquip);
    manager->CurrentWeapon()->thrower->onThrowEnd();
    EXPECT_EQ(InHand(), Slot::Equip2ThrowSlot);
}

TEST_F(FPSWeaponManagerTest, ReloadingWithAnEmptyReserveTurnsACartridgeIntoAClip) {
    FPSShooterWeapon& rifle = Firearm(Slot::Equip2MainSlot);
    rifle.rounds.ammo = 2;
    // An empty reserve is what makes the reload spend a cartridge. The cartridge fills the reserve
    // with one clip's worth of rounds, and the reload starts from there within the same call.
    rifle.rounds.totalAmmo = 0;
    manager->WeaponReload();
    EXPECT_EQ(SavedProps(FPSPropType::Cartridge), 1);
    EXPECT_EQ(rifle.rounds.totalAmmo, rifle.rounds.clipSize);
    EXPECT_TRUE(rifle.IsReloading());
}

TEST_F(FPSWeaponManagerTest, ABannedSlotInHandGivesWayAndADryGunSkipsItForTheNextWithRounds) {
    // The ban by itself changes nothing in hand; UpdateWeaponBuff applies it and moves on to the
    // next slot.
    BattleData::Player.TempBanWeapon = {Slot::Equip2MainSlot};
    manager->UpdateWeaponBuff();
    EXPECT_EQ(InHand(), Slot::Equip2SniperSlot);
    // Both the clip and the reserve are emptied, so the sniper rifle has nothing left to reload
    // with and the manager has to look for another gun.
    Firearm(Slot::Equip2SniperSlot).rounds.ammo = 0;
    Firearm(Slot::Equip2SniperSlot).rounds.totalAmmo = 0;
    manager->CheckAmmoAndSwitchWeapon();
    EXPECT_EQ(InHand(), Slot::Equip2ShotgunSlot) << "the banned rifle has rounds but is passed over";
}

TEST_F(FPSWeaponManagerTest, LeavingTheFixedGatlingPutsBackTheLoadoutHeldBeforeMounting) {
    GatlingJournal journal;
    vp_GlobalEvent<bool>::Register(EventData::MODE_SetChangelessGatlingActive,
                                   {&journal, &GatlingJournal::OnSeat});
    // This is the list that mounting has to set aside. The gatling goes to its front while the
    // seat is taken, and leaving must restore exactly these two in the same order.
    BattleData::Player.ShooterWeapon = {Kind::AK47, Kind::AWP};
    AIDropWeaponData seat;
    seat.shotWeapon = Kind::Changeless_Gatling;
    // Taking the seat is a separate step before equipping the gun. The journal shows one event for
    // taking it, with false, and one for leaving it, with true.
    manager->TriggerChangelessGatling(true, seat);
    manager->EquipChangelessGatling(seat);
    EXPECT_EQ(BattleData::Player.ShooterWeapon.front(), Kind::Changeless_Gatling);
    manager->ExitChangelessGatling();
    EXPECT_EQ(BattleData::Player.ShooterWeapon, (std::vector<Kind>{Kind::AK47, Kind::AWP}));
    EXPECT_EQ(BattleData::Player.StartWeaponName, "AK47");
    EXPECT_EQ(journal.seatFree, (std::vector<bool>{false, true}));
    // The handler points at a local object, so it has to be removed before the journal goes out of
    // scope, or a later event would call into a dead object.
    vp_GlobalEvent<bool>::Unregister(EventData::MODE_SetChangelessGatlingActive,
                                     {&journal, &GatlingJournal::OnSeat});
}

// The fixed gatling takes no animation controllers from the arms, but its skin as every gun.
TEST_F(FPSWeaponManagerTest, TheFixedGatlingIsDressedInItsSkinWhenHandedToTheArms) {
    ShooterWeaponItem definition;
    definition.type = Kind::Changeless_Gatling;
    definition.mainColor = engine::Color::green();
    auto& definitions = GlobalData::assets->weaponData->shooterWeapons;
    // The lookup takes the first definition of a matching type, so inserting at the front makes
    // this green one win over any other of the same type.
    definitions.insert(definitions.begin(), definition); // found first
    auto model = engine::GameObject::Create("Changeless_Gatling");
    model->AddComponent<engine::MeshRenderer>();
    auto skin = model->AddComponent<FPSWeaponSkin>();
    auto gatling = model->AddComponent<FPSShooterWeaponChangelessGatling>();
    gatling->weaponType = Kind::Changeless_Gatling;
    // Null means there is no animator to take over. The call must still reach the skin, which is
    // where the material checked below comes from.
    gatling->UpdateAnimator(nullptr);
    ASSERT_TRUE(skin->SkinMaterial());
    EXPECT_EQ(skin->SkinMaterial()->GetColor(FPSWeaponSkin::MainColor), engine::Color::green());
}

TEST_F(FPSWeaponManagerTest, APickedUpFirearmLeavesTheOneOfItsSlotWithItsRoundsWhereItLay) {
    // Both rifles are defined for the sniper slot, so picking up one has to displace the other.
    auto sniper = [](Kind type) {
        ShooterWeaponItem def;
        def.type = type;
        def.state = Slot::Equip2SniperSlot;
        return def;
    };
    GlobalData::assets->weaponData->shooterWeapons.push_back(sniper(Kind::AWP));
    GlobalData::assets->weaponData->shooterWeapons.push_back(sniper(Kind::SSG08));
    ShooterWeaponItem launcher;
    launcher.type = Kind::RPG;
    launcher.state = Slot::Equip2RPGSlot;
    GlobalData::assets->weaponData->shooterWeapons.push_back(launcher);
    // The table links the bots' AWP to the player's, which covers the gun that is about to be laid
    // down. It replaces the global table for this test, and the old one is put back at the end.
    auto tables = std::make_shared<Config>();
    BotWeaponsDefine awp;
    awp.Type = AIWeaponType::AWP;
    awp.PlayerWeaponMap = Kind::AWP;
    tables->BotWeapons.push_back(awp);
    std::shared_ptr<Config> savedTables = std::exchange(GlobalData::tableData, tables);
    const Kind savedSniper = std::exchange(MatchData::CurrentSniperWeapon, Kind::AWP);
    // Two rounds in the clip and three in the reserve let the dropped gun be recognised by its
    // counts, which have to travel with it.
    Firearm(Slot::Equip2SniperSlot).rounds.ammo = 2;

    AIDropWeaponData ground;
    ground.dropID = 7;
    ground.shotWeapon = Kind::SSG08;
    ground.pos = {1.0f, 0.0f, 2.0f};
    manager->WeaponPickUp(ground);
    EXPECT_EQ(MatchData::CurrentSniperWeapon, Kind::SSG08);
    // A reference, not a copy, so the size check after the second pick-up sees the current list.
    const std::vector<AIDropWeaponData>& lying = FPSAIControl::Instance()->aiDropWeapons;
    ASSERT_EQ(lying.size(), 1u);
    EXPECT_EQ(lying[0].shotWeapon, Kind::AWP);
    EXPECT_EQ(lying[0].currentAmmo, 2);
    EXPECT_EQ(lying[0].totalAmmo, 3);
    EXPECT_EQ(lying[0].pos, ground.pos);
    EXPECT_TRUE(BattleData::Player.IsPickUpWeapon);

    // Cleared so that the second pick-up has to set it again by itself.
    BattleData::Player.IsPickUpWeapon = false;
    ground.shotWeapon = Kind::RPG; // no arena slot of its own
    // The launcher displaces no gun, so the list still holds just the AWP from the first pick-up.
    manager->WeaponPickUp(ground);
    EXPECT_EQ(lying.size(), 1u);
    EXPECT_TRUE(BattleData::Player.IsPickUpWeapon);
    MatchData::CurrentSniperWeapon = savedSniper;
    GlobalData::tableData = savedTables;
}

TEST_F(FPSWeaponManagerTest, ADestroyedManagerLeavesNoCallIntoItselfOnTheWeaponsThatOutliveIt) {
    // These references keep the two weapons alive after the manager is gone. Both have been in
    // hand by then, so both had the chance to receive the manager's handlers.
    engine::Ref<FPSShooterWeapon> rifle = manager->weapons.front().shooter;
    manager->WeaponSwitch(Slot::Equip2ThrowSlot);
    engine::Ref<FPSThrowWeapon> grenade = manager->CurrentWeapon()->thrower;
    engine::Object::Destroy(manager->gameObject());
    manager = nullptr;
    driver.RunFrames(1);
    // An empty handler is the point here: one left behind would call into a destroyed manager the
    // next time the weapon fires or a throw ends.
    EXPECT_FALSE(rifle->onShot);
    EXPECT_FALSE(rifle->onAttackEnd);
    EXPECT_FALSE(grenade->onThrowEnd);
}

TEST_F(FPSWeaponManagerTest, ADestroyedRigWithItsWeaponsOnItsCamerasIsFreed) {
    // The rig is built so that its parts refer to each other: the manager holds the weapons and
    // cameras, the weapons hold the cameras, and the weapons hang below the camera's object.
    // Counted references in such a ring would keep it alive unless destruction breaks it.
    auto rig = engine::GameObject::Create("PlayerController");
    auto eye = engine::GameObject::Create("WorldCamera");
    eye->transform()->SetParent(rig->transform(), false);
    auto camera = eye->AddComponent<engine::Camera>();
    auto weapons = rig->AddComponent<FPSWeaponManager>();
    weapons->worldCamera = camera;
    weapons->armCamera = camera;
    weapons->weaponRoot = eye->transform();
    manager_test::GiveLoadout(*weapons, eye->transform());
    for (const FPSWeaponManager::FPSWeapon& record : weapons->weapons) {
        record.weaponObj->transform()->SetParent(eye->transform(), false);
        if (record.shooter) {
            record.shooter->SetCameras(camera, camera);
        }
    }
    driver.RunFrames(1);
    // Weak pointers watch the manager and the rifle without keeping them alive.
    std::weak_ptr<engine::Object> held = weapons.shared();
    std::weak_ptr<engine::Object> rifle = weapons->weapons.front().shooter.shared();
    engine::Object::Destroy(rig);
    // The test's own references have to go as well, since any one of them would hold its object
    // and make the check below fail for the wrong reason.
    rig.reset();
    eye.reset();
    camera.reset();
    weapons.reset();
    driver.RunFrames(1);
    EXPECT_TRUE(held.expired());
    EXPECT_TRUE(rifle.expired());
}

// The manager on a rig with its arms (a bare arm rig and its state machine under a swaying
// carrier) and its crosshair, then handed the test loadout (the rifle in hand).
class FPSWeaponManagerViewTest : public firearm_test::FirearmFixture {
protected:
    // The arms and the crosshair are connected before GiveLoadout, because handing over the
    // loadout equips the rifle and that already uses them.
    void SetUp() override {
        FirearmFixture::SetUp();
        auto rig = engine::GameObject::Create("Rig");
        manager = rig->AddComponent<FPSWeaponManager>();
        auto carrier = Child("ArmCarrier", rig->transform());
        arms = carrier->AddComponent<FPSArmController>();
        arms->armSwaying = carrier->AddComponent<FPSArmSwaying>();
        arms->offsetRoot = Child("OffsetRoot", carrier->transform())->transform();
        arms->armObj = Child("Arms", arms->offsetRoot);
        arms->arm = arms->armObj->AddComponent<FPSArm>();
        // The arm has to have its state machine as soon as the component is added; the tests
        // compare the weapons' animators with it.
        ASSERT_TRUE(arms->arm->armAnimator);
        auto crosshair = Child("Crosshair", rig->transform());
        sight = crosshair->AddComponent<FPSWeaponSight>();
        sight->root = Child("Root", crosshair->transform());
        manager->armController = arms;
        manager->sightController = sight;
        manager_test::GiveLoadout(*manager, shootPoint);
    }
    static engine::Ref<engine::GameObject> Child(const char* name,
                                                 const engine::Ref<engine::Transform>& parent) {
        auto object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent, false);
        return object;
    }
    // Returns the manager's own record, so tests can change a weapon's settings in place. The
    // reference is good as long as the list of records is not rebuilt.
    FPSWeaponManager::FPSWeapon& Record(Slot slot) {
        for (FPSWeaponManager::FPSWeapon& record : manager->weapons) {
            if (record.equipType == slot) {
                return record;
            }
        }
        throw std::logic_error("no weapon in that slot");
    }
    // A record has one of three kinds of weapon part. One that is neither a firearm nor a melee
    // weapon is taken to have a thrower.
    static engine::Ref<engine::Animator> ArmMachineOf(const FPSWeaponManager::FPSWeapon& record) {
        return record.shooter ? record.shooter->armAnimator
               : record.melee ? record.melee->armAnimator
                              : record.thrower->armAnimator;
    }

    engine::Ref<FPSWeaponManager> manager;
    engine::Ref<FPSArmController> arms;
    engine::Ref<FPSWeaponSight> sight;
};

TEST_F(FPSWeaponManagerViewTest, EachEquippedWeaponTakesTheArmsMachineAndShowsTheCrosshairByItsKind) {
    Record(Slot::Equip2SniperSlot).shooter->hideAimPoint = true;
    FPSShooterWeapon& rifle = *Record(Slot::Equip2MainSlot).shooter;
    rifle.aimPointDistanceMin = 0.25f;
    rifle.aimPointDistanceMax = 0.9f;
    struct Row {
        const char* name;
        Slot slot;
        bool shown;
        float restOffset; // the right bar at rest
        float openOffset; // and fully open
    };
    // The rifle comes last because it starts in hand, and a switch to the slot in hand does
    // nothing. The other rows expect the offsets 0.15 and 0.6, while the rifle brings its own 0.25
    // and 0.9.
    const Row rows[] = {{"a firearm that hides its aim point", Slot::Equip2SniperSlot, false, 0.15f, 0.6f},
                        {"the knife", Slot::Equip2MeleeSlot, true, 0.15f, 0.6f},
                        {"the grenade", Slot::Equip2ThrowSlot, true, 0.15f, 0.6f},
                        {"the bomb", Slot::Equip2C4Slot, true, 0.15f, 0.6f},
                        {"the rifle, with its own spread", Slot::Equip2MainSlot, true, 0.25f, 0.9f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The crosshair is first put in the opposite state with its offsets at zero, so the
        // expected values must come from the switch and cannot be left over from the row before.
        sight->SetActive(!row.shown);
        sight->UpdateParam(0.0f, 0.0f, 0.0f, 0.0f);
        manager->WeaponSwitch(row.slot);
        ASSERT_EQ(manager_test::SlotInHand(*manager), row.slot);
        EXPECT_EQ(ArmMachineOf(Record(row.slot)), arms->arm->armAnimator);
        EXPECT_EQ(sight->isActive, row.shown);
        EXPECT_EQ(sight->root->activeSelf(), row.shown);
        EXPECT_FLOAT_EQ(sight->rightMin, row.restOffset);
        EXPECT_FLOAT_EQ(sight->rightMax, row.openOffset);
    }
}

TEST_F(FPSWeaponManagerViewTest,
       SwitchedOffItHidesTheCrosshairAndStopsTheSwayAndOnItShowsWhatTheWeaponInHandShows) {
    // The sway is turned on first, so that finding it off after SetActive(false) shows a real
    // change.
    arms->SetArmSwayingActive(true);
    manager->SetActive(false);
    EXPECT_FALSE(sight->isActive);
    EXPECT_FALSE(arms->armSwaying->updateAble);
    manager->SetActive(true);
    EXPECT_TRUE(sight->isActive) << "the rifle shows it";
    // The setting is changed while the crosshair is showing. It is read when the manager is
    // switched on again, hence the off and on below.
    Record(Slot::Equip2MainSlot).shooter->hideAimPoint = true;
    manager->SetActive(false);
    manager->SetActive(true);
    EXPECT_FALSE(sight->isActive) << "not for a rifle that hides its aim point";

    // The next weapon with a pose on the arms starts the sway again from there.
    auto offset = Record(Slot::Equip2MeleeSlot).weaponObj->AddComponent<FPSWeaponEquipOffset>();
    offset->offsetPosition = {0.1f, -0.2f, 0.3f};
    manager->WeaponSwitch(Slot::Equip2MeleeSlot);
    // Equipping moves the arms' offset root to the weapon's pose, and the sway, stopped since the
    // manager was switched off, starts again.
    EXPECT_EQ(arms->offsetRoot->localPosition(), offset->offsetPosition);
    EXPECT_TRUE(arms->armSwaying->updateAble);
}

TEST_F(FPSWeaponManagerViewTest, TheScopeHidesTheCrosshairAndAPauseWithItOpenLeavesItHidden) {
    auto scoped = Gun<FPSShooterWeaponWithScope>();
    scoped->scopeUI = engine::GameObject::Create("ScopeUI");
    auto camera = engine::GameObject::Create("World")->AddComponent<engine::Camera>();
    scoped->SetCameras(camera, camera);
    FPSWeaponManager::FPSWeapon& record = Record(Slot::Equip2MainSlot);
    // The scoped gun takes over the rifle's record. The shooter, the attack control and the object
    // have to be changed together, or the manager would drive parts of two different guns.
    record.shooter = scoped;
    record.attackControl = scoped->GetComponent<FPSAttackControl>();
    record.weaponObj = scoped->gameObject();
    // Equips by name, since WeaponSwitch ignores the slot that is already in hand.
    manager->EquipWeapon("AK47");
    ASSERT_TRUE(sight->isActive);
    manager->WeaponAction();
    ASSERT_TRUE(scoped->IsScopeOpen());
    EXPECT_FALSE(sight->isActive);
    driver.RunSeconds(0.3);
    manager->WeaponAction();
    EXPECT_TRUE(sight->isActive) << "closed again";

    driver.RunSeconds(0.3);
    manager->WeaponAction();
    driver.RunSeconds(0.3);
    ASSERT_TRUE(scoped->IsScopeOpen());
    // Closing the scope normally brings the crosshair back, as seen above. Here the manager closes
    // it as part of switching off, so hiding the crosshair has to win.
    manager->SetActive(false);
    EXPECT_FALSE(scoped->IsScopeOpen());
    EXPECT_FALSE(sight->isActive) << "closing the scope must not show it while paused";
    // The scope was closed by the pause, so the crosshair returns now.
    manager->SetActive(true);
    EXPECT_TRUE(sight->isActive);
}

TEST_F(FPSWeaponManagerViewTest, ADestroyedRigWithItsArmsAndCrosshairIsFreed) {
    // A second weapon is equipped so that more than one has been connected to the arms and the
    // crosshair before the rig is destroyed.
    manager->WeaponSwitch(Slot::Equip2SniperSlot);
    std::weak_ptr<engine::Object> held = manager.shared();
    std::weak_ptr<engine::Object> heldArms = arms.shared();
    std::weak_ptr<engine::Object> heldSight = sight.shared();
    engine::Object::Destroy(manager->gameObject());
    // The fixture's three references are released, so whatever still held these objects would have
    // to be a link inside the rig itself.
    manager = nullptr;
    arms = nullptr;
    sight = nullptr;
    driver.RunFrames(1);
    EXPECT_TRUE(held.expired());
    EXPECT_TRUE(heldArms.expired());
    EXPECT_TRUE(heldSight.expired());
}

} // namespace
} // namespace game
