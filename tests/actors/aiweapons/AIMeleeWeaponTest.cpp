/*
 * Checks which kill weapon ends up in the damage of melee weapons when MeleeManager::Init sets
 * them up from the body's default damage. A blade with a kill type of its own must keep it through
 * every Init, while a bare fist follows the body's default. Init runs twice on the same body with
 * different defaults, as when a pooled body is used again.
 */
#include "actors/aiweapons/AIMeleeWeapon.h"

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/combat/MeleeManager.h"

using namespace game;
using engine::GameObject;

namespace {

TEST(AIMeleeWeaponTest, TheKillWeaponStampOutlivesEachMeleeManagerSetUpAndNoneTakesTheBodys) {
    engine::Runtime::Reset();
    auto body = GameObject::Create("fighter");
    auto manager = body->AddComponent<kit::MeleeManager>();
    // Has to be set before Init, which passes it on to the weapons.
    manager->defaultDamage.killWeapon = static_cast<int32_t>(KillWeaponType::Dagger);
    engine::Resources::RegisterTemplate("AIMeleeWeaponTest/Katana", [] {
        auto model = GameObject::Create("Katana");
        // The kill type is part of the template, so each copy brings it along.
        model->AddComponent<AIMeleeWeapon>()->killType = KillWeaponType::Katana;
        return model;
    });
    auto katana = engine::Object::Instantiate(engine::Resources::Load<GameObject>("AIMeleeWeaponTest/Katana"),
                                              body->transform());
    auto blade = katana->GetComponent<AIMeleeWeapon>();
    auto fist = GameObject::Create("fist");
    fist->transform()->SetParent(body->transform(), false);
    // No kill type is set here, which is what makes the fist take the body's.
    auto bare = fist->AddComponent<AIMeleeWeapon>();

    manager->Init("Raider", 30, 2.5f);

    EXPECT_EQ(blade->damage.killWeapon, static_cast<int32_t>(KillWeaponType::Katana));
    EXPECT_EQ(blade->damage.value, 30);
    EXPECT_EQ(blade->damage.damageType, "Raider");
    EXPECT_FLOAT_EQ(blade->attackDistance, 2.5f);
    EXPECT_EQ(bare->damage.killWeapon, static_cast<int32_t>(KillWeaponType::Dagger));

    // the pooled body's next life with another weapon: the bare box follows, the blade keeps its own
    manager->defaultDamage.killWeapon = static_cast<int32_t>(KillWeaponType::AXE);
    manager->Init("Raider", 30, 2.5f);
    EXPECT_EQ(bare->damage.killWeapon, static_cast<int32_t>(KillWeaponType::AXE));
    EXPECT_EQ(blade->damage.killWeapon, static_cast<int32_t>(KillWeaponType::Katana));
    engine::Runtime::Reset();
}

} // namespace
