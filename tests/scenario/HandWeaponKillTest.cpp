// A campaign battle played headless from the first launch, in which the player's knife and
// grenade, built from their shipped templates and controllers, each kill a body: the swing's
// animation opens the hit box and the thrown grenade's fuse sets off the blast, both delivered
// through the kit to the body, whose death the mode reports in the kill line.

#include "tests/core/flow/boot/BootFixture.h"
#include "tests/scenario/StandInBodies.h"

#include "actors/AIBodyStandIn.h"
#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "core/framework/pool/PoolManager.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "weapons/grenade/FPSThrowWeapon.h"
#include "weapons/melee/FPSMeleeWeapon.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

using scenario_test::BodyLayer;
using scenario_test::LivingEnemy;

class HandWeaponKillTest : public BootTest {
protected:
    static engine::Ref<engine::GameObject> Strikeable(const engine::Ref<engine::GameObject>& body) {
        scenario_test::MakeHittable(body, 1000.0f);
        return body;
    }
    static engine::Ref<engine::Animator> Arms(const std::string& controller) {
        auto arms = engine::GameObject::Create("Arms");
        auto animator = arms->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(AnimatorControllerDocuments::Load(controller));
        return animator;
    }
    static bool Dead(const engine::Ref<engine::GameObject>& body) {
        return body->GetComponent<AIBodyStandIn>()->isDead();
    }
    static const std::string& PlayerName() { return GlobalData::localData->playerName; }
};

TEST_F(HandWeaponKillTest, TheKnifeAndTheGrenadeEachKillABody) {
    engine::LogCapture log;
    Launch();
    ASSERT_TRUE(
        RunUntil([] { return BattleRunning() && BattleData::Mode.BattleIsActive() && LivingEnemy(); }, 10.0));
    for (const auto& body : FPSAIControl::Instance()->activePersonTObjs) {
        body->GetComponent<AIBodyStandIn>()->attackDamage = 0;
    }

    // the knife, a metre in front of the body and facing it
    const engine::Ref<engine::GameObject> stabbed = Strikeable(LivingEnemy());
    auto knifeObject =
        PoolManager::SpawnObject(engine::Resources::Load<engine::GameObject>("Weapons/Player/Dagger"));
    knifeObject->transform()->SetPosition(stabbed->transform()->position() +
                                          engine::Vector3{0.0f, 1.0f, -1.0f});
    knifeObject->transform()->SetRotation(engine::Quaternion::identity());
    auto knife = knifeObject->GetComponent<FPSMeleeWeapon>();
    knife->UpdateData(FPSMeleeWeaponType::Dagger, PlayerName());
    knife->SetLayerAndTags(1 << BodyLayer, {"Enemy"}, {});
    knife->UpdateAnimator(Arms("Animators/Arms/Dagger"));
    engine::Physics::SyncTransforms();
    ASSERT_TRUE(RunUntil(
        [&] {
            if (knife->CanAttack()) {
                knife->Attack();
            }
            return Dead(stabbed);
        },
        10.0));
    EXPECT_TRUE(log.Contains("kill: " + PlayerName() + " killed")) << "credited to the player";
    EXPECT_TRUE(log.Contains("with Dagger"));

    // the grenade, thrown from three metres at the feet of another body
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(LivingEnemy()); }, 10.0));
    const engine::Ref<engine::GameObject> blasted = Strikeable(LivingEnemy());
    auto eye = engine::GameObject::Create("Eye");
    eye->transform()->SetPosition(blasted->transform()->position() + engine::Vector3{0.0f, 1.6f, -3.0f});
    eye->transform()->LookAt(blasted->transform()->position() + engine::Vector3{0.0f, 0.0f, -0.5f});
    auto grenadeObject =
        PoolManager::SpawnObject(engine::Resources::Load<engine::GameObject>("Weapons/Player/M67"));
    auto grenade = grenadeObject->GetComponent<FPSThrowWeapon>();
    grenade->playerCamera = eye->transform();
    grenade->UpdateData(FPSThrowWeaponType::M67, PlayerName());
    grenade->throwForce = 4.0f; // a lob that lands short of the body
    grenade->SetLayerAndTags(1 << BodyLayer, {"Enemy"}, {});
    grenade->UpdateAnimator(Arms("Animators/Arms/M67"));
    ASSERT_TRUE(RunUntil([&] { return grenade->CanAttack(); }, 2.0));
    grenade->AttackBegin();
    RunSeconds(0.2);
    grenade->Attack();
    grenade->AttackEnd();
    ASSERT_TRUE(RunUntil([&] { return Dead(blasted); }, 6.0));
    EXPECT_TRUE(log.Contains("with M67"));
}

} // namespace
} // namespace game::testing_boot
