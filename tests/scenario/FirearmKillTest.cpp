// A campaign battle played headless from the first launch, in which one firearm of each kind,
// built from its shipped template with its weapon and arm controllers, fires at a body from five
// metres, reloads when its clip runs dry and kills it: the shot (a ray, pellets or a rocket)
// reaches the body through the kit, and the mode names the weapon in the kill line.

#include "tests/core/flow/boot/BootFixture.h"

#include "actors/AIBodyStandIn.h"
#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "battle/player/FPSInputData.h"
#include "core/framework/pool/PoolManager.h"
#include "core/framework/utils/EnumNames.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "weapons/firearm/FPSAttackControl.h"
#include "weapons/firearm/FPSScopedShooterWeapon.h"
#include "weapons/firearm/FPSShooterWeapon.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

constexpr int32_t BodyLayer = 15;

class FirearmKillTest : public BootTest {
protected:
    // A stand-in body made shootable: a 1 x 2 x 1 box on the body-part layer whose kit health
    // passes each hit on to the body; it no longer hits back.
    static engine::Ref<engine::GameObject> Shootable(const engine::Ref<engine::GameObject>& body) {
        body->SetLayer(BodyLayer);
        body->SetTag("Enemy");
        auto box = body->AddComponent<engine::BoxCollider>();
        box->SetSize({1.0f, 2.0f, 1.0f});
        box->SetCenter({0.0f, 1.0f, 0.0f});
        auto life = body->AddComponent<kit::HealthControllerBase>();
        life->maxHealth = 100000.0f;
        life->ResetHealth();
        auto stand = body->GetComponent<AIBodyStandIn>();
        stand->attackDamage = 0;
        life->onReceiveDamage.AddListener([stand](const kit::DamageInfo& hit) { stand->TakeDamage(hit); });
        engine::Physics::SyncTransforms();
        return body;
    }
    static engine::Ref<engine::GameObject> LivingEnemy() {
        for (const auto& body : FPSAIControl::Instance()->activePersonTObjs) {
            if (!body->GetComponent<AIBodyStandIn>()->isDead() &&
                !body->GetComponent<engine::BoxCollider>()) {
                return body;
            }
        }
        return {};
    }
    static bool Dead(const engine::Ref<engine::GameObject>& body) {
        return body->GetComponent<AIBodyStandIn>()->isDead();
    }
    // The firearm of `type` from its template, aiming from five metres at the body's chest.
    static engine::Ref<FPSShooterWeapon> Firearm(FPSShooterWeaponType type,
                                                 const engine::Ref<engine::GameObject>& body) {
        const std::string name = EnumName(type);
        auto object =
            PoolManager::SpawnObject(engine::Resources::Load<engine::GameObject>("Weapons/Player/" + name));
        auto eye = engine::GameObject::Create("Eye");
        const engine::Vector3 chest = body->transform()->position() + engine::Vector3{0.0f, 1.2f, 0.0f};
        eye->transform()->SetPosition(chest + engine::Vector3{0.0f, 0.0f, -5.0f});
        eye->transform()->LookAt(chest);
        object->transform()->SetPosition(eye->transform()->position());
        object->transform()->SetRotation(eye->transform()->rotation());
        auto gun = object->GetComponent<FPSShooterWeapon>();
        gun->shootPoint = eye->transform();
        gun->SetCameras(nullptr, nullptr);
        gun->UpdateData(type, GlobalData::localData->playerName);
        gun->SetLayerAndTags(1 << BodyLayer, {"Enemy"}, {});
        auto arms = engine::GameObject::Create("Arms")->AddComponent<engine::Animator>();
        gun->UpdateAnimator(arms);
        gun->UpdateShotSpeed(true);
        gun->UpdateReloadSpeed(true);
        engine::Physics::SyncTransforms();
        return gun;
    }
    // Pulls the trigger whenever the firearm may fire (opening a scope first; the gatlings spin
    // while Fire is held) until the body dies; answers whether it did within `seconds`.
    bool FireUntilDead(const engine::Ref<FPSShooterWeapon>& gun, const engine::Ref<engine::GameObject>& body,
                       double seconds) {
        auto scoped = engine::Cast<FPSScopedShooterWeapon>(gun);
        const bool killed = RunUntil(
            [&] {
                FPSInputData::ButtonFireDown = true;
                if (scoped && !scoped->IsScopeOpen() && !scoped->IsScopeBusy()) {
                    scoped->DoAction();
                }
                if (gun->CanAttack()) {
                    gun->GetComponent<FPSAttackControl>()->Attack();
                }
                return Dead(body);
            },
            seconds);
        FPSInputData::ButtonFireDown = false;
        return killed;
    }
};

TEST_F(FirearmKillTest, AFirearmOfEachKindFiresReloadsAndKillsABody) {
    engine::LogCapture log;
    Launch();
    ASSERT_TRUE(
        RunUntil([] { return BattleRunning() && BattleData::Mode.BattleIsActive() && LivingEnemy(); }, 10.0));
    using Gun = FPSShooterWeaponType;
    for (Gun type : {Gun::MP5, Gun::AWP, Gun::Remington_870, Gun::Famas, Gun::BerettaElite, Gun::M4A1,
                     Gun::Gatlin, Gun::RPG}) {
        const std::string name = EnumName(type);
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(LivingEnemy()); }, 15.0)) << name;
        for (const auto& other : FPSAIControl::Instance()->activePersonTObjs) {
            other->GetComponent<AIBodyStandIn>()->attackDamage = 0;
        }
        const engine::Ref<engine::GameObject> body = Shootable(LivingEnemy());
        auto gun = Firearm(type, body);
        int reloads = 0;
        gun->onReloadEnd = [&] { ++reloads; };
        if (type != Gun::RPG) {
            gun->rounds.ammo = 1; // the second round needs a reload
        }
        ASSERT_TRUE(FireUntilDead(gun, body, 20.0)) << name;
        if (type != Gun::RPG) {
            EXPECT_GE(reloads, 1) << name;
        }
        EXPECT_TRUE(log.Contains("killed")) << name;
        EXPECT_TRUE(log.Contains("with " + name)) << name;
        PoolManager::ReleaseObject(gun->gameObject());
    }
}

} // namespace
} // namespace game::testing_boot
