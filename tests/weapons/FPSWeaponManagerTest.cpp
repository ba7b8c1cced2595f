#include "weapons/FPSWeaponManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "battle/FPSAIControl.h"
#include "battle/MatchData.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "platform/engine/camera/Camera.h"
#include "tests/weapons/ManagerLoadout.h"
#include "tests/weapons/firearm/FirearmFixture.h"

namespace game {
namespace {

using Slot = FPSWeaponEquipState;
using Kind = FPSShooterWeaponType;

struct GatlingJournal {
    std::vector<bool> seatFree;
    void OnSeat(bool free) { seatFree.push_back(free); }
};

// A weapon manager on its own object holding the test loadout (rifle, sniper rifle, shotgun,
// knife, bomb, grenade; the rifle in hand), on the firearm fixture's saved game.
class FPSWeaponManagerTest : public firearm_test::FirearmFixture {
protected:
    void SetUp() override {
        FirearmFixture::SetUp();
        manager = engine::GameObject::Create("Rig")->AddComponent<FPSWeaponManager>();
        manager_test::GiveLoadout(*manager, shootPoint);
    }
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
    rifle.rounds.ammo = 1;
    manager->WeaponReload();
    ASSERT_TRUE(rifle.IsReloading());
    manager->WeaponSwitch(Slot::Equip2MainSlot);
    EXPECT_TRUE(rifle.IsReloading()) << "the slot in hand: nothing happens";
    manager->WeaponSwitch(Slot::Equip2SniperSlot);
    EXPECT_EQ(InHand(), Slot::Equip2SniperSlot);
    EXPECT_FALSE(rifle.IsReloading());
    EXPECT_EQ(rifle.rounds.ammo, 1);
    EXPECT_EQ(rifle.rounds.totalAmmo, 3);
    manager->WeaponSwitch(Slot::Equip2TankSlot);
    EXPECT_EQ(InHand(), Slot::Equip2SniperSlot) << "a slot nobody has leaves the weapon in hand";
    manager->EquipWeapon("Nothing");
    EXPECT_EQ(InHand(), Slot::Equip2MainSlot) << "a name nobody has equips the first record";
}

TEST_F(FPSWeaponManagerTest, AThrowFromTheKnifeSpendsAGrenadeAndReturnsToTheFirearmsSlot) {
    manager->WeaponSwitch(Slot::Equip2ShotgunSlot);
    manager->WeaponSwitch(Slot::Equip2MeleeSlot);
    manager->WeaponSwitch(Slot::Equip2ThrowSlot);
    ASSERT_EQ(InHand(), Slot::Equip2ThrowSlot);
    manager->CurrentWeapon()->thrower->onThrowEnd();
    EXPECT_EQ(InHand(), Slot::Equip2ShotgunSlot) << "the last firearm's slot, not the knife's";
    EXPECT_EQ(SavedProps(FPSPropType::Grenade), 2);
}

TEST_F(FPSWeaponManagerTest, AThrowInALifeWithoutAFirearmStaysWithTheGrenadeWhateverTheLastLifeHeld) {
    manager->WeaponSwitch(Slot::Equip2SniperSlot); // this life held firearms
    manager->ResetWeapon();                        // the next life's loadout: no firearm
    manager_test::GiveLoadout(*manager, shootPoint, false);
    manager->WeaponSwitch(Slot::Equip2ThrowSlot);
    EXPECT_EQ(manager->ThrowLastSlot(), Slot::UnEquip);
    manager->CurrentWeapon()->thrower->onThrowEnd();
    EXPECT_EQ(InHand(), Slot::Equip2ThrowSlot);
}

TEST_F(FPSWeaponManagerTest, ReloadingWithAnEmptyReserveTurnsACartridgeIntoAClip) {
    FPSShooterWeapon& rifle = Firearm(Slot::Equip2MainSlot);
    rifle.rounds.ammo = 2;
    rifle.rounds.totalAmmo = 0;
    manager->WeaponReload();
    EXPECT_EQ(SavedProps(FPSPropType::Cartridge), 1);
    EXPECT_EQ(rifle.rounds.totalAmmo, rifle.rounds.clipSize);
    EXPECT_TRUE(rifle.IsReloading());
}

TEST_F(FPSWeaponManagerTest, ABannedSlotInHandGivesWayAndADryGunSkipsItForTheNextWithRounds) {
    BattleData::Player.TempBanWeapon = {Slot::Equip2MainSlot};
    manager->UpdateWeaponBuff();
    EXPECT_EQ(InHand(), Slot::Equip2SniperSlot);
    Firearm(Slot::Equip2SniperSlot).rounds.ammo = 0;
    Firearm(Slot::Equip2SniperSlot).rounds.totalAmmo = 0;
    manager->CheckAmmoAndSwitchWeapon();
    EXPECT_EQ(InHand(), Slot::Equip2ShotgunSlot) << "the banned rifle has rounds but is passed over";
}

TEST_F(FPSWeaponManagerTest, LeavingTheFixedGatlingPutsBackTheLoadoutHeldBeforeMounting) {
    GatlingJournal journal;
    vp_GlobalEvent<bool>::Register(EventData::MODE_SetChangelessGatlingActive,
                                   {&journal, &GatlingJournal::OnSeat});
    BattleData::Player.ShooterWeapon = {Kind::AK47, Kind::AWP};
    AIDropWeaponData seat;
    seat.shotWeapon = Kind::Changeless_Gatling;
    manager->TriggerChangelessGatling(true, seat);
    manager->EquipChangelessGatling(seat);
    EXPECT_EQ(BattleData::Player.ShooterWeapon.front(), Kind::Changeless_Gatling);
    manager->ExitChangelessGatling();
    EXPECT_EQ(BattleData::Player.ShooterWeapon, (std::vector<Kind>{Kind::AK47, Kind::AWP}));
    EXPECT_EQ(BattleData::Player.StartWeaponName, "AK47");
    EXPECT_EQ(journal.seatFree, (std::vector<bool>{false, true}));
    vp_GlobalEvent<bool>::Unregister(EventData::MODE_SetChangelessGatlingActive,
                                     {&journal, &GatlingJournal::OnSeat});
}

TEST_F(FPSWeaponManagerTest, APickedUpFirearmLeavesTheOneOfItsSlotWithItsRoundsWhereItLay) {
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
    auto tables = std::make_shared<Config>();
    BotWeaponsDefine awp;
    awp.Type = AIWeaponType::AWP;
    awp.PlayerWeaponMap = Kind::AWP;
    tables->BotWeapons.push_back(awp);
    std::shared_ptr<Config> savedTables = std::exchange(GlobalData::tableData, tables);
    const Kind savedSniper = std::exchange(MatchData::CurrentSniperWeapon, Kind::AWP);
    Firearm(Slot::Equip2SniperSlot).rounds.ammo = 2;

    AIDropWeaponData ground;
    ground.dropID = 7;
    ground.shotWeapon = Kind::SSG08;
    ground.pos = {1.0f, 0.0f, 2.0f};
    manager->WeaponPickUp(ground);
    EXPECT_EQ(MatchData::CurrentSniperWeapon, Kind::SSG08);
    const std::vector<AIDropWeaponData>& lying = FPSAIControl::Instance()->aiDropWeapons;
    ASSERT_EQ(lying.size(), 1u);
    EXPECT_EQ(lying[0].shotWeapon, Kind::AWP);
    EXPECT_EQ(lying[0].currentAmmo, 2);
    EXPECT_EQ(lying[0].totalAmmo, 3);
    EXPECT_EQ(lying[0].pos, ground.pos);
    EXPECT_TRUE(BattleData::Player.IsPickUpWeapon);

    BattleData::Player.IsPickUpWeapon = false;
    ground.shotWeapon = Kind::RPG; // no arena slot of its own
    manager->WeaponPickUp(ground);
    EXPECT_EQ(lying.size(), 1u);
    EXPECT_TRUE(BattleData::Player.IsPickUpWeapon);
    MatchData::CurrentSniperWeapon = savedSniper;
    GlobalData::tableData = savedTables;
}

TEST_F(FPSWeaponManagerTest, ADestroyedManagerLeavesNoCallIntoItselfOnTheWeaponsThatOutliveIt) {
    engine::Ref<FPSShooterWeapon> rifle = manager->weapons.front().shooter;
    manager->WeaponSwitch(Slot::Equip2ThrowSlot);
    engine::Ref<FPSThrowWeapon> grenade = manager->CurrentWeapon()->thrower;
    engine::Object::Destroy(manager->gameObject());
    manager = nullptr;
    driver.RunFrames(1);
    EXPECT_FALSE(rifle->onShot);
    EXPECT_FALSE(rifle->onAttackEnd);
    EXPECT_FALSE(grenade->onThrowEnd);
}

TEST_F(FPSWeaponManagerTest, ADestroyedRigWithItsWeaponsOnItsCamerasIsFreed) {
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
    std::weak_ptr<engine::Object> held = weapons.shared();
    std::weak_ptr<engine::Object> rifle = weapons->weapons.front().shooter.shared();
    engine::Object::Destroy(rig);
    rig.reset();
    eye.reset();
    camera.reset();
    weapons.reset();
    driver.RunFrames(1);
    EXPECT_TRUE(held.expired());
    EXPECT_TRUE(rifle.expired());
}

} // namespace
} // namespace game
