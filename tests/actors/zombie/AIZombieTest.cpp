// The zombie in a running campaign battle (real tables, pools and bodies): health by kind, the
// skill once per life, its deaths, and the director's target clearing.
#include "actors/zombie/AIZombie.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/framework/audio/AudioManager.h"
#include "core/framework/pool/PoolManager.h"
#include "core/framework/utils/Utils.h"
#include "platform/engine/animation/Animator.h"
#include "platform/kit/combat/MeleeManager.h"
#include "tests/actors/melee/MeleeBodyFixture.h"

namespace game::testing_battle {
namespace {

using AIZombieTest = MeleeBodyTest;

// Health by kind times the level's multiplier; the shield's armour equals that health, the
// sprint sets its flag; each shows its effect while on, the plain kind has neither.
TEST_F(AIZombieTest, HealthAndSkillFollowTheKindAndTheLevelsHealthMultiplier) {
    struct Row {
        AIModelType kind;
        float health;
        float armourWithSkill;
        bool sprints;
        bool effect;
    };
    const Row rows[] = {{AIModelType::Zombie1, 200.0f, 0.0f, false, false},
                        {AIModelType::Zombie2, 250.0f, 250.0f, false, true},
                        {AIModelType::Zombie3, 175.0f, 0.0f, true, true}};
    BattleData::AI->healthScale = 0.5f;
    for (const Row& row : rows) {
        SCOPED_TRACE(EnumName(row.kind));
        engine::Ref<AIZombie> zombie = Spawn<AIZombie>(row.kind, AIWeaponType::None, FactionType::Zombie);
        ASSERT_TRUE(zombie);
        EXPECT_FLOAT_EQ(zombie->maxHealth, row.health);
        EXPECT_FLOAT_EQ(zombie->currentHealth, row.health);
        EXPECT_FLOAT_EQ(zombie->currentArmor, 0.0f) << "no armour before the skill";
        EXPECT_FALSE(zombie->skillEffect());
        EXPECT_EQ(zombie->meleeManager()->defaultDamage.value, 9999);
        zombie->ZombieSkill();
        EXPECT_TRUE(zombie->isSkilling);
        EXPECT_FLOAT_EQ(zombie->currentArmor, row.armourWithSkill);
        EXPECT_EQ(zombie->canImproveZombieSpeed, row.sprints);
        EXPECT_EQ(static_cast<bool>(zombie->skillEffect()), row.effect);
    }
}

// The skill is marked used for the life, also once its effect has gone; a new life may use it.
TEST_F(AIZombieTest, TheSkillIsUsedOncePerLife) {
    engine::Ref<AIZombie> zombie =
        Spawn<AIZombie>(AIModelType::Zombie2, AIWeaponType::None, FactionType::Zombie);
    ASSERT_TRUE(zombie);
    EXPECT_FALSE(zombie->ZombieSkillUsed());
    zombie->ZombieSkill();
    ASSERT_TRUE(zombie->skillEffect());
    PoolManager::ReleaseObject(zombie->skillEffect());
    EXPECT_TRUE(zombie->ZombieSkillUsed()) << "the effect's end does not give the skill back";

    zombie->TakeDamage(Hit(100000, false, false));
    ASSERT_TRUE(RunUntil([&] { return !zombie->gameObject()->activeSelf(); }, 6.0)) << "released";
    engine::Ref<AIZombie> next =
        Spawn<AIZombie>(AIModelType::Zombie2, AIWeaponType::None, FactionType::Zombie);
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->ZombieSkillUsed());
    EXPECT_FALSE(next->isSkilling);
}

// An ally's kill sends no player event and records no kill, but the death still sounds and the
// skill's effect goes back at once.
TEST_F(AIZombieTest, AKillByAnAllySendsNoPlayerEventsButSoundsAndDropsTheEffect) {
    engine::Ref<AIZombie> zombie =
        Spawn<AIZombie>(AIModelType::Zombie3, AIWeaponType::None, FactionType::Zombie);
    ASSERT_TRUE(zombie);
    zombie->deadClip = engine::MakeRef<engine::AudioClip>("ZombieDeadTest", 1.0f);
    zombie->ZombieSkill();
    engine::Ref<engine::GameObject> effect = zombie->skillEffect();
    ASSERT_TRUE(effect);
    zombie->TakeDamage(Hit(100000, false, true));
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(BattleData::BattleEndTask.killEnemyDatas.size(), 0u);
    EXPECT_TRUE(AudioManager::Instance()->IsSoundPlaying("ZombieDeadTest"));
    EXPECT_FALSE(zombie->skillEffect());
    EXPECT_FALSE(effect->activeSelf()) << "the effect is back in its pool";
    ASSERT_EQ(deaths.size(), 1u);
}

TEST_F(AIZombieTest, ThePlayersKillOfAShieldedZombieSendsHitsMarkedArmouredThenTheHeadShot) {
    engine::Ref<AIZombie> zombie =
        Spawn<AIZombie>(AIModelType::Zombie2, AIWeaponType::None, FactionType::Zombie);
    ASSERT_TRUE(zombie);
    zombie->ZombieSkill();
    kit::DamageInfo hit = Hit(100000, true, true);
    hit.armorCoefficient = 1.0f;
    zombie->TakeDamage(hit);
    const std::vector<std::string> expected{"hit armored", "head shot"};
    EXPECT_EQ(journal.lines, expected);
    EXPECT_EQ(BattleData::BattleEndTask.killEnemyDatas.size(), 1u);
}

// The melee bodies' hit reaction: a reaction id, or a big hit's angle; nothing for a record that
// asks for no reaction.
TEST_F(AIZombieTest, AHitSetsTheReactionOrTheBigHitOnTheAnimator) {
    engine::Ref<AIZombie> zombie =
        Spawn<AIZombie>(AIModelType::Zombie1, AIWeaponType::None, FactionType::Zombie);
    ASSERT_TRUE(zombie);
    engine::Ref<engine::Animator> animator = zombie->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    const engine::Ref<engine::Transform> player = FPSPlayerControl::Instance()->playerTrans;
    kit::DamageInfo quiet = Hit(1, true, true);
    quiet.hitReaction = false;
    zombie->TakeDamage(quiet);
    EXPECT_EQ(animator->GetInteger("ReactionID"), 0);
    kit::DamageInfo head = Hit(1, true, true);
    head.sender = player;
    zombie->TakeDamage(head);
    EXPECT_EQ(animator->GetInteger("ReactionID"), kit::DamageInfo::HeadReaction);
    EXPECT_EQ(std::abs(animator->GetInteger("HitDirection")), 180)
        << "it faces the player's way: he is behind";
    kit::DamageInfo big = Hit(1, true, false);
    big.isBigHit = true;
    big.sender = player;
    zombie->TakeDamage(big);
    EXPECT_FLOAT_EQ(animator->GetFloat("BigHit"), Utils::GetHitAnale(*player, *zombie->transform()));
    EXPECT_EQ(animator->GetInteger("ReactionID"), kit::DamageInfo::HeadReaction) << "a big hit keeps the id";
}

// When the player turns zombie, every living zombie forgets him; soldiers keep their targets.
TEST_F(AIZombieTest, ClearZombieTargetMakesEveryLivingZombieDropItsTarget) {
    engine::Ref<AIZombie> first =
        Spawn<AIZombie>(AIModelType::Zombie1, AIWeaponType::None, FactionType::Zombie);
    engine::Ref<AIZombie> second =
        Spawn<AIZombie>(AIModelType::Zombie3, AIWeaponType::None, FactionType::Zombie, 33.0f);
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(RunUntil([] { return !LivingT().empty(); }, 10.0));
    const engine::Ref<kit::HealthControllerBase> player = FPSPlayerControl::Instance()->playerHealthMgr;
    auto soldier = LivingT().front()->GetComponent<kit::AIControllerBase>();
    for (const auto& body :
         {engine::Ref<kit::AIControllerBase>(first), engine::Ref<kit::AIControllerBase>(second), soldier}) {
        body->SetCurrentTarget(player);
    }
    FPSAIControl::Instance()->ClearZombieTarget();
    EXPECT_FALSE(first->HasTarget());
    EXPECT_FALSE(second->HasTarget());
    EXPECT_TRUE(soldier->HasTarget());
}

TEST_F(AIZombieTest, ADestroyedZombieWithItsSkillOnThatTargetedAnotherIsFreed) {
    engine::Ref<AIZombie> zombie =
        Spawn<AIZombie>(AIModelType::Zombie2, AIWeaponType::None, FactionType::Zombie);
    engine::Ref<AIZombie> other =
        Spawn<AIZombie>(AIModelType::Zombie3, AIWeaponType::None, FactionType::Zombie, 33.0f);
    ASSERT_TRUE(zombie && other);
    zombie->ZombieSkill();
    zombie->SetCurrentTarget(other);
    other->SetCurrentTarget(zombie);
    std::weak_ptr<AIZombie> zombieMemory = zombie.shared();
    std::weak_ptr<AIZombie> otherMemory = other.shared();
    engine::Object::DestroyImmediate(zombie->gameObject());
    engine::Object::DestroyImmediate(other->gameObject());
    zombie = nullptr;
    other = nullptr;
    RunSeconds(0.1);
    EXPECT_TRUE(zombieMemory.expired());
    EXPECT_TRUE(otherMemory.expired());
}

} // namespace
} // namespace game::testing_battle
