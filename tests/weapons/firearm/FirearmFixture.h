/*
 * Gives the firearm tests a repeatable world and small builders for guns and targets. SetUp
 * replaces the global save, wallet, assets, player data and random stream, and TearDown puts back
 * or clears what would otherwise leak into the next test. A test normally edits Definition()
 * first, then calls Gun(), places a Target() in front of the shoot point, fires and reads Taken().
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleData.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/global/GlobalData.h"
#include "data/preload/AssetsData.h"
#include "data/wallet/IAPHandle.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/kit/damage/DamageRules.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "tests/data/save/LocalDataFixture.h"
#include "weapons/firearm/FPSAttackControl.h"
#include "weapons/firearm/FPSShooterWeapon.h"

namespace game::firearm_test {

// A fresh engine with one rifle definition ("AK47": 30 rounds and 2 spare clips, 0.1 s between
// shots, 1 s reload, 20 to 30 damage, no spread), the shipped animation controllers, a seeded
// random stream, a shoot point at (0, 1, 0) looking along +z, and a saved game holding 5
// RPGBullet, 2 Cartridge and 3 Grenade props that the wallet spends.
class FirearmFixture : public testing_fixture::LocalDataTest {
protected:
    void SetUp() override {
        // The props are added before Start(), so the save it returns already contains them.
        AddProp(3, FPSPropType::RPGBullet, 5, 1);
        saved = &Start();
        IAPHandle::Bind(saved, &config, WalletServices{});
        GlobalData::localData = saved;
        engine::Runtime::Reset();
        kit::DamageRules::Reset();
        engine::Random::InitState(7);
        AnimatorControllerDocuments::SetContentRoot(FPS_SOURCE_DIR "/content");
        // The previous assets are kept here and handed back in TearDown, since GlobalData is
        // shared by the whole process.
        savedAssets = GlobalData::assets;
        auto assets = std::make_shared<DataAssetSet>();
        assets->weaponData = engine::MakeRef<WeaponInfo>();
        assets->weaponData->shooterWeapons.push_back(Rifle());
        GlobalData::assets = assets;
        // Player data is global as well: a test that raises ShotSpeedScale would otherwise speed
        // up the guns of the next one.
        BattleData::Player = PlayerData();
        AssetsData::Init(engine::MakeRef<PreCreatedInfo>()); // no surface effects
        shootPoint = engine::GameObject::Create("ShootPoint")->transform();
        shootPoint->SetPosition({0.0f, 1.0f, 0.0f});
    }
    // The global pointer to the save is cleared and the wallet unbound here, so neither refers to
    // this test's save afterwards.
    void TearDown() override {
        GlobalData::assets = savedAssets;
        BattleData::Player = PlayerData();
        AssetsData::Reset();
        engine::Runtime::Reset();
        GlobalData::localData = nullptr;
        IAPHandle::Unbind();
    }
    // Throws if the save has no entry of this type, so ask only for props that were added.
    int32_t SavedProps(FPSPropType type) const { return saved->propState.at(type).count; }

    static ShooterWeaponItem Rifle() {
        ShooterWeaponItem rifle;
        rifle.type = FPSShooterWeaponType::AK47;
        rifle.weaponKillType = KillWeaponType::AK47;
        rifle.weaponType = FPSWeaponType::Shooter;
        rifle.state = FPSWeaponEquipState::Equip2MainSlot;
        rifle.fireTime = 0.1f;
        rifle.fireIdleTime = 0.0f;
        rifle.reloadTime = 1.0f;
        rifle.readyTime = 0.5f;
        // Clip size times spare clips gives the starting reserve, 30 * 2 = 60 rounds.
        rifle.clipSize = 30;
        rifle.ammoCount = 2;
        rifle.damageMin = 20;
        rifle.damageMax = 30;
        rifle.dropOffEnd = 50;
        rifle.applyRecoil = true;
        rifle.hitForce = 5.0f;
        rifle.weaponAnimator.path = "Animators/Weapons/AK47";
        rifle.armAnimator.path = "Animators/Arms/AK47";
        return rifle;
    }
    // Returns the live entry, not a copy. Change it before calling Gun(), because UpdateData
    // configures the weapon from it, and do not keep the reference once the list changes.
    ShooterWeaponItem& Definition() { return GlobalData::assets->weaponData->shooterWeapons.front(); }

    // A configured firearm of type T on its own object with its relay.
    template <class T> engine::Ref<T> Gun() {
        auto object = engine::GameObject::Create("Gun");
        // The relay goes on before the weapon, so it is already present when the weapon is added.
        object->AddComponent<FPSAttackControl>();
        engine::Ref<T> gun = object->AddComponent<T>();
        gun->shootPoint = shootPoint;
        // Comes last, after the shoot point is set, and applies the definition as it stands at
        // this moment.
        gun->UpdateData(FPSShooterWeaponType::AK47, "Hero");
        return gun;
    }

    // A 1 m box of `health` straight ahead, `z` metres out.
    static engine::Ref<kit::HealthControllerBase>
    Target(float z, float health = 1000.0f, const std::string& tag = "Enemy", int32_t layer = 0) {
        auto object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        object->SetLayer(layer);
        object->transform()->SetPosition({0.0f, 1.0f, z});
        object->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        auto life = object->AddComponent<kit::HealthControllerBase>();
        // The maximum is set before the reset, so the target starts at full health and Taken()
        // starts at 0.
        life->maxHealth = health;
        life->ResetHealth();
        // The box was moved after it was created; without this a ray cast before the next physics
        // step could miss it at its new place.
        engine::Physics::SyncTransforms();
        return life;
    }
    // Total health lost since the reset, summed over all hits. It cannot show more than the
    // target's health, so targets are given plenty.
    static float Taken(const engine::Ref<kit::HealthControllerBase>& life) {
        return life->maxHealth - life->currentHealth;
    }

    engine::HeadlessDriver driver;
    engine::Ref<engine::Transform> shootPoint;
    std::shared_ptr<DataAssetSet> savedAssets;
    // Not owned: it points at the save returned by Start().
    LocalData* saved = nullptr;
};

} // namespace game::firearm_test
