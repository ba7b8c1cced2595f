// The melee fighter and the bomber in a running campaign battle (real tables, pools and bodies):
// how they arm, the bomber's blast, and what their deaths send and report.
#include "actors/melee/AIMelee.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "actors/aiweapons/AIBomBullet.h"
#include "actors/aiweapons/AIMeleeWeapon.h"
#include "data/ai/AIData.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "platform/engine/math/Mathf.h"
#include "platform/kit/combat/MeleeManager.h"
#include "tests/actors/melee/MeleeBodyFixture.h"
#include "weapons/FPSWeaponManager.h"

namespace game::testing_battle {
namespace {

using AIMeleeTest = MeleeBodyTest;

int32_t ShareOfPlayerHealth(float rate) {
    return engine::Mathf::RoundToInt(rate * static_cast<float>(BattleData::GetHealth()));
}

// A weapon with a pose entry is held and strikes with its row's damage and the template's
// reach; one without (a shield bearer's None) fights bare-handed with a tenth of the player's
// health and reach 2.5.
TEST_F(AIMeleeTest, AFighterArmsFromItsPoseAndRowOrFightsBareHanded) {
    struct Row {
        AIWeaponType weapon;
        bool holdsModel;
        int32_t damage;
        float reach;
        KillWeaponType kills;
    };
    const auto katana = BattleData::AI->GetWeaponData(AIWeaponType::Katana);
    ASSERT_TRUE(katana);
    const Row rows[] = {{AIWeaponType::Katana, true, katana->Damage, 2.0f, KillWeaponType::Katana},
                        {AIWeaponType::None, false, ShareOfPlayerHealth(0.1f), 2.5f, KillWeaponType::None}};
    for (const Row& row : rows) {
        SCOPED_TRACE(EnumName(row.weapon));
        engine::Ref<AIMelee> fighter =
            Spawn<AIMelee>(AIModelType::MeleeTerrorist, row.weapon, FactionType::T);
        ASSERT_TRUE(fighter);
        EXPECT_EQ(static_cast<bool>(fighter->weaponObj), row.holdsModel);
        if (row.holdsModel) {
            EXPECT_EQ(fighter->weaponObj->transform()->parent(), fighter->weaponContainer);
        }
        const auto& melee = fighter->meleeManager();
        ASSERT_TRUE(melee);
        EXPECT_EQ(melee->defaultDamage.value, row.damage);
        EXPECT_EQ(melee->defaultDamage.damageType, "Brute");
        EXPECT_FLOAT_EQ(melee->attackDistance(), row.reach);
        EXPECT_EQ(melee->defaultDamage.attacker.kind, kit::Attacker::Kind::Body) << "strikes are credited";
        // the body's own strike box as much as the weapon's: a kill counts under the weapon in hand
        const auto boxes = fighter->gameObject()->GetComponentsInChildren<kit::MeleeAttackObject>(true);
        EXPECT_EQ(boxes.size(), row.holdsModel ? 2u : 1u) << "its strike box and the weapon's";
        for (const auto& box : boxes) {
            EXPECT_EQ(box->damage.killWeapon, static_cast<int32_t>(row.kills)) << box->gameObject()->name();
        }
    }
}

// A held weapon whose bot weapon row is missing still sets up the body's strikes (bare-handed
// damage, the template's reach) rather than keeping whatever they were.
TEST_F(AIMeleeTest, AHeldWeaponWithoutARowStrikesBareHanded) {
    Config withoutKatana = *GlobalData::tableData;
    std::erase_if(withoutKatana.BotWeapons,
                  [](const BotWeaponsDefine& row) { return row.Type == AIWeaponType::Katana; });
    const std::optional<AIData> kept = BattleData::AI;
    BattleData::AI.emplace(withoutKatana);
    engine::Ref<AIMelee> fighter =
        Spawn<AIMelee>(AIModelType::MeleeTerrorist, AIWeaponType::Katana, FactionType::T);
    BattleData::AI = kept;
    ASSERT_TRUE(fighter);
    EXPECT_TRUE(fighter->weaponObj) << "the katana has a pose: it is held";
    const auto& melee = fighter->meleeManager();
    ASSERT_TRUE(melee);
    EXPECT_EQ(melee->defaultDamage.value, ShareOfPlayerHealth(0.1f));
    EXPECT_FLOAT_EQ(melee->attackDistance(), 2.0f);
    EXPECT_EQ(melee->defaultDamage.attacker.kind, kit::Attacker::Kind::Body);
}

// Once counting down the bomber is immortal and a second strike changes nothing; the blast
// follows the player's maximum health whatever the level's damage multiplier, and the bomber
// dies of its own name and leaves one frame after its release starts.
TEST_F(AIMeleeTest, TheBomberCountsDownImmuneBlastsWithAFifthOfThePlayersHealthAndDiesOfItsOwnName) {
    BattleData::AI->damageScale = 3.0f;
    engine::Ref<AIMelee> bomber =
        Spawn<AIMelee>(AIModelType::CrazyBlaster, AIWeaponType::Bom, FactionType::T, 30.0f, "Blaster");
    ASSERT_TRUE(bomber);
    bomber->Attack(false, 0, true);
    EXPECT_TRUE(bomber->isBomAttacking);
    const float health = bomber->currentHealth;
    bomber->TakeDamage(Hit(5000, true, true));
    EXPECT_FLOAT_EQ(bomber->currentHealth, health) << "nothing stops the countdown";
    RunSeconds(0.6);
    bomber->Attack(false, 0, true); // ignored: the countdown runs once
    RunSeconds(0.4);
    EXPECT_FALSE(bomber->isDead()) << "still counting at 1.0 s";
    ASSERT_TRUE(RunUntil([&] { return bomber->isDead(); }, 0.5));

    std::vector<engine::Ref<AIBomBullet>> blasts = engine::Object::FindObjectsOfType<AIBomBullet>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->damageValue, ShareOfPlayerHealth(0.2f));
    EXPECT_EQ(blasts[0]->damageType, "Blaster");
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].damageType, "Blaster");
    EXPECT_FALSE(deaths[0].attacker.isPlayer());
    EXPECT_EQ(BattleData::BattleEndTask.killEnemyDatas.size(), 0u);
    RunSeconds(2.0 / 60.0);
    EXPECT_FALSE(bomber->gameObject()->activeSelf()) << "back in the pool within a frame";
}

// "BATTLE_PlayerHeadShot" belongs to the player's kills: an ally's kill sends no player event.
TEST_F(AIMeleeTest, OnlyThePlayersKillSendsThePlayersEventsAndRecordsTheKill) {
    engine::Ref<AIMelee> byAlly =
        Spawn<AIMelee>(AIModelType::MeleeTerrorist, AIWeaponType::Dagger, FactionType::T);
    engine::Ref<AIMelee> byPlayer =
        Spawn<AIMelee>(AIModelType::MeleeTerrorist, AIWeaponType::Dagger, FactionType::T, 32.0f);
    ASSERT_TRUE(byAlly && byPlayer);
    byAlly->TakeDamage(Hit(5000, false, true));
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(BattleData::BattleEndTask.killEnemyDatas.size(), 0u);
    byPlayer->TakeDamage(Hit(1, true, false));
    byPlayer->TakeDamage(Hit(5000, true, true));
    byPlayer->TakeDamage(Hit(5000, true, true)); // after the report: nothing more
    const std::vector<std::string> expected{"hit", "hit", "head shot"};
    EXPECT_EQ(journal.lines, expected);
    ASSERT_EQ(BattleData::BattleEndTask.killEnemyDatas.size(), 1u);
    EXPECT_TRUE(BattleData::BattleEndTask.killEnemyDatas[0].isHeadShot);
    EXPECT_EQ(deaths.size(), 2u);
}

// The graph's chase and strike: a fighter that sees the player runs at him and its strike box
// lands its damage on him.
TEST_F(AIMeleeTest, AFighterThatSeesThePlayerRunsAtHimAndStrikesHim) {
    engine::Ref<AIMelee> fighter =
        Spawn<AIMelee>(AIModelType::MeleeTerrorist, AIWeaponType::Katana, FactionType::T, 8.0f);
    ASSERT_TRUE(fighter);
    kit::HealthControllerBase& player = *FPSPlayerControl::Instance()->playerHealthMgr;
    player.isImmortal = false;
    const float before = player.currentHealth;
    ASSERT_TRUE(RunUntil([&] { return player.currentHealth < before; }, 10.0));
    EXPECT_EQ(player.lastDamage().killWeapon, static_cast<int32_t>(KillWeaponType::Katana));
    EXPECT_LT(engine::Vector3::Distance(fighter->transform()->position(),
                                        FPSPlayerControl::Instance()->playerTrans->position()),
              2.5f);
}

// The patrol of a body without a gun or an area: it wanders about its home, never far from it.
TEST_F(AIMeleeTest, AFighterWithNothingInSightWandersAboutItsHome) {
    engine::Ref<AIMelee> fighter =
        Spawn<AIMelee>(AIModelType::MeleeTerrorist, AIWeaponType::Dagger, FactionType::T, 20.0f);
    ASSERT_TRUE(fighter);
    fighter->sight.detectDistance = 0.5f; // sees nobody
    // Nothing hits it either: the player's guns, which would make it chase him, are put away.
    for (const auto& weapons : engine::Object::FindObjectsOfType<FPSWeaponManager>()) {
        weapons->gameObject()->SetActive(false);
    }
    const engine::Vector3 home = fighter->transform()->position();
    float farthest = 0.0f;
    for (int step = 0; step < 40; ++step) {
        RunSeconds(0.5);
        farthest = std::max(farthest, engine::Vector3::Distance(home, fighter->transform()->position()));
    }
    EXPECT_GT(farthest, 1.0f) << "it walks";
    EXPECT_LT(farthest, 8.0f + 1.0f) << "within the graph's wander radius";
    EXPECT_FALSE(fighter->HasTarget());
}

TEST_F(AIMeleeTest, ADestroyedFighterThatHeldAWeaponAndTargetedAnotherIsFreed) {
    engine::Ref<AIMelee> fighter =
        Spawn<AIMelee>(AIModelType::MeleeTerrorist, AIWeaponType::AXE, FactionType::T);
    engine::Ref<AIMelee> other =
        Spawn<AIMelee>(AIModelType::MeleeTerrorist, AIWeaponType::AXE, FactionType::VB, 33.0f);
    ASSERT_TRUE(fighter && other && fighter->weaponObj);
    fighter->SetCurrentTarget(other);
    other->SetCurrentTarget(fighter);
    fighter->SetChaseAction(true);
    other->TakeDamage(Hit(5, false, false));
    std::weak_ptr<AIMelee> fighterMemory = fighter.shared();
    std::weak_ptr<AIMelee> otherMemory = other.shared();
    engine::Ref<AIMeleeWeapon> weapon = fighter->weaponObj->GetComponent<AIMeleeWeapon>();
    ASSERT_TRUE(weapon);
    std::weak_ptr<AIMeleeWeapon> weaponMemory = weapon.shared();
    weapon = nullptr;
    engine::Object::DestroyImmediate(fighter->gameObject());
    engine::Object::DestroyImmediate(other->gameObject());
    fighter = nullptr;
    other = nullptr;
    RunSeconds(0.1);
    EXPECT_TRUE(fighterMemory.expired());
    EXPECT_TRUE(otherMemory.expired());
    EXPECT_TRUE(weaponMemory.expired());
}

} // namespace
} // namespace game::testing_battle
