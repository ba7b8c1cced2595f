// A campaign battle played headless from the first launch, in which the player's knife and
// grenade, built from their shipped templates and controllers, each kill a soldier: the swing's
// animation opens the hit box and the thrown grenade's fuse sets off the blast, both delivered
// through the kit to the soldier's limbs, whose death the mode reports in the kill line.

#include "tests/flow/boot/BootFixture.h"

#include "actors/AIBody.h"
#include "actors/SpawnedBody.h"
#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/pool/PoolManager.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "weapons/grenade/FPSThrowWeapon.h"
#include "weapons/melee/FPSMeleeWeapon.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

constexpr int32_t BodyLayer = 15; // the soldiers' limb hit boxes

class HandWeaponKillTest : public BootTest {
protected:
    // Holds a soldier still (its behaviour runner off) so the weapons can be aimed at its limb hit
    // boxes. Stopping leaves the motor easing out of its last move, which carries a running soldier
    // more than a metre on: the weapon is placed only once the body has come to rest.
    engine::Ref<engine::GameObject> Strikeable(const engine::Ref<engine::GameObject>& body) {
        AIBody* soldier = FindAIBody(body);
        soldier->Controller().GetComponent<kit::FSMBehaviourController>()->SetEnabled(false);
        soldier->Controller().Stop();
        engine::Vector3 last = body->transform()->position();
        int32_t stillFrames = 0;
        EXPECT_TRUE(RunUntil(
            [&] {
                const engine::Vector3 now = body->transform()->position();
                stillFrames = engine::Vector3::Distance(now, last) < 0.001f ? stillFrames + 1 : 0;
                last = now;
                return stillFrames >= 10;
            },
            3.0))
            << "the stopped soldier comes to rest";
        engine::Physics::SyncTransforms();
        return body;
    }
    // A living soldier past its spawn immortality, not yet held still.
    static engine::Ref<engine::GameObject> LivingEnemy() {
        for (const auto& body : FPSAIControl::Instance()->activePersonTObjs) {
            const AIBody* soldier = FindAIBody(body);
            if (soldier != nullptr && !soldier->Controller().isDead() && !soldier->Controller().isImmortal &&
                soldier->Controller().GetComponent<kit::FSMBehaviourController>()->enabled()) {
                return body;
            }
        }
        return {};
    }
    static engine::Ref<engine::Animator> Arms(const std::string& controller) {
        auto arms = engine::GameObject::Create("Arms");
        auto animator = arms->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(AnimatorControllerDocuments::Load(controller));
        return animator;
    }
    static bool Dead(const engine::Ref<engine::GameObject>& body) {
        return FindAIBody(body)->Controller().isDead();
    }
    static const std::string& PlayerName() { return GlobalData::localData->playerName; }
};

TEST_F(HandWeaponKillTest, TheKnifeAndTheGrenadeEachKillABody) {
    engine::LogCapture log;
    Launch();
    ASSERT_TRUE(
        RunUntil([] { return BattleRunning() && BattleData::Mode.BattleIsActive() && LivingEnemy(); }, 20.0));
    FPSPlayerControl::Instance()->playerHealthMgr->isImmortal = true; // the soldiers fire back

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
