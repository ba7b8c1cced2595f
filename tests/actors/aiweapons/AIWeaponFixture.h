#pragma once

#include <string>

#include "actors/aiweapons/AIShooterBullet.h"
#include "actors/aiweapons/AIShooterWeapon.h"
#include "battle/BattleData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "tests/actors/TestSoldier.h"
#include "tests/platform/kit/KitFixture.h"

namespace actors_test {

// A VB soldier at the origin facing +z with a gun whose muzzle is 1.5 m up, firing pooled
// bullets that fly 1 m a frame (60 m/s at 60 frames a second) on every layer. No head shots, no
// misses and no decals unless a test asks for them.
class AIWeaponFixture : public kit_test::KitFixture {
protected:
    engine::Ref<TestSoldier> soldier;
    engine::Ref<game::AIShooterWeapon> gun;

    void SetUp() override {
        KitFixture::SetUp();
        game::BattleData::Mode = game::ModeData{};
        engine::Resources::RegisterTemplate("AIWeaponFixture/Bullet", [] {
            auto bullet = engine::GameObject::Create("Bullet")->AddComponent<game::AIShooterBullet>();
            bullet->bulletMoveSpeed = 60.0f;
            return bullet->gameObject();
        });
        auto body = engine::GameObject::Create("soldier");
        body->SetLayer(10);
        soldier = body->AddComponent<TestSoldier>();
        soldier->faction = game::FactionType::VB;
        auto gunObject = engine::GameObject::Create("gun");
        gunObject->transform()->SetParent(body->transform(), false);
        gunObject->transform()->SetLocalPosition({0, 1.5f, 0});
        gun = gunObject->AddComponent<game::AIShooterWeapon>();
        gun->bulletTemplate = engine::Resources::Load<engine::GameObject>("AIWeaponFixture/Bullet");
        gun->damageLayers = -1;
        gun->minDamage = gun->maxDamage = 20;
        gun->shotFailRate = 0;
        gun->headshotRate = -1;
        gun->fireInterval = 0.0f;
        gun->createDecalFrequency = 1000; // decals need the template catalogue
    }
    void TearDown() override {
        game::BattleData::Mode = game::ModeData{};
        game::BattleData::Settlement = game::SettlementData{};
        KitFixture::TearDown();
    }

    // A crate with 1000 health, 2 x 2 m, its front face `z` - 0.25 m out on the firing line.
    static engine::Ref<kit::HealthControllerBase>
    Crate(const std::string& name, float z, const std::string& tag = "Untagged", float depth = 0.5f) {
        auto object = engine::GameObject::Create(name);
        object->SetTag(tag);
        object->transform()->SetPosition({0, 1.5f, z});
        object->AddComponent<engine::BoxCollider>()->SetSize({2, 2, depth});
        auto health = object->AddComponent<kit::HealthControllerBase>();
        health->maxHealth = 1000.0f;
        health->ResetHealth();
        return health;
    }
    static float Lost(const engine::Ref<kit::HealthControllerBase>& health) {
        return 1000.0f - health->currentHealth;
    }
    // One shot of the gun at a point straight ahead.
    void Fire(float aimZ = 30.0f) { ASSERT_TRUE(gun->Shoot({0, 1.5f, aimZ}, soldier->transform())); }
};

} // namespace actors_test
