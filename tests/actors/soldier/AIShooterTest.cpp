// The soldier's rules in a running campaign battle (real tables, pools and bodies): what its
// damage sends and reports, and how it arms from the bot weapon table.
#include "actors/soldier/AIShooter.h"
#include "platform/kit/headtrack/HeadTrack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/AIAnimatorHash.h"
#include "actors/aiweapons/AIShooterWeapon.h"
#include "actors/aiweapons/AIThrowGrenadeManager.h"
#include "core/framework/events/EventData.h"
#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/kit/combat/ShooterManager.h"
#include "tests/battle/BattleFixture.h"
#include "ui/battle/HealthBar.h"

namespace game::testing_battle {
namespace {

// What the player's hit events carry, with the kills recorded when each came.
struct HitJournal {
    std::vector<std::string> lines;
    void OnHit(const kit::DamageInfo& damage, bool armored) {
        (void)damage;
        (void)armored;
        lines.push_back("hit, kills " + Kills());
    }
    void OnHeadShot(bool headshot) {
        lines.push_back(std::string(headshot ? "head shot" : "body shot") + ", kills " + Kills());
    }
    static std::string Kills() { return std::to_string(BattleData::BattleEndTask.killEnemyDatas.size()); }
};

class AIShooterTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
        ASSERT_TRUE(RunUntil([] { return LivingT().size() >= 2; }, 10.0));
        BattleData::BattleEndTask.killEnemyDatas.clear();
        vp_GlobalEvent<const kit::DamageInfo&, bool>::Register(EventData::BATTLE_HitDamageValueEffect,
                                                               {&journal, &HitJournal::OnHit});
        vp_GlobalEvent<bool>::Register(EventData::BATTLE_PlayerHeadShot, {&journal, &HitJournal::OnHeadShot});
    }
    void TearDown() override {
        vp_GlobalEvent<const kit::DamageInfo&, bool>::Unregister(EventData::BATTLE_HitDamageValueEffect,
                                                                 {&journal, &HitJournal::OnHit});
        vp_GlobalEvent<bool>::Unregister(EventData::BATTLE_PlayerHeadShot,
                                         {&journal, &HitJournal::OnHeadShot});
        FPSBattleControl::Instance()->Dispose();
        FPSAIControl::Instance()->ReleaseAllAIObject();
    }
    // A living soldier past its spawn immortality whose death report goes to the journal.
    engine::Ref<AIShooter> Soldier(std::size_t index) {
        engine::Ref<AIShooter> soldier = LivingT().at(index)->GetComponent<AIShooter>();
        soldier->isImmortal = false;
        soldier->onDeadDamage = [this](const kit::DamageInfo&, const engine::Ref<engine::GameObject>&) {
            journal.lines.push_back("death reported, kills " + HitJournal::Kills());
        };
        return soldier;
    }
    static bool HeadShotMarkShown(const AIShooter& soldier) {
        auto bar = std::dynamic_pointer_cast<HealthBar>(soldier.healBarUI.shared());
        return bar && bar->headshotRoot && bar->headshotRoot->activeSelf();
    }
    static kit::DamageInfo Hit(int32_t value, bool byPlayer, bool headshot) {
        kit::DamageInfo hit;
        hit.value = value;
        hit.reaction_id = headshot ? kit::DamageInfo::HeadReaction : 1;
        hit.attacker = byPlayer ? kit::Attacker::Player() : kit::Attacker::Body(1, 1);
        hit.damageType = byPlayer ? Saved().playerName : "Ally";
        return hit;
    }

    HitJournal journal;
};

TEST_F(AIShooterTest, ThePlayersHitsSendTheirEventsBeforeTheKillIsRecordedAndTheDeathIsReportedOnce) {
    engine::Ref<AIShooter> soldier = Soldier(0);
    ASSERT_TRUE(soldier->healBarUI) << "the body carries its bar";
    EXPECT_FALSE(HeadShotMarkShown(*soldier));
    soldier->TakeDamage(Hit(1, true, false));
    soldier->TakeDamage(Hit(5000, true, true));
    soldier->TakeDamage(Hit(5000, true, true)); // after the report: nothing more
    const std::vector<std::string> expected{"hit, kills 0", "body shot, kills 0", "hit, kills 0",
                                            "head shot, kills 0", "death reported, kills 1"};
    EXPECT_EQ(journal.lines, expected);
    ASSERT_EQ(BattleData::BattleEndTask.killEnemyDatas.size(), 1u);
    EXPECT_TRUE(BattleData::BattleEndTask.killEnemyDatas[0].isHeadShot);
    EXPECT_TRUE(HeadShotMarkShown(*soldier));
}

TEST_F(AIShooterTest, AKillByAnAllySendsNoPlayerEventAndRecordsNoKill) {
    engine::Ref<AIShooter> soldier = Soldier(1);
    soldier->TakeDamage(Hit(1, false, true));
    soldier->TakeDamage(Hit(5000, false, true));
    const std::vector<std::string> expected{"death reported, kills 0"};
    EXPECT_EQ(journal.lines, expected);
    EXPECT_FALSE(HeadShotMarkShown(*soldier)) << "the mark is the player's";
}

// A row decides the arms: a gun from the pool in the hand with a full clip, or nothing.
TEST_F(AIShooterTest, AddWeaponArmsAGunFromItsRowAndLeavesNoRowBomOrAMeleeRowWithoutAGun) {
    struct Row {
        AIWeaponType type;
        bool armed;
        bool reloadsWhileWaiting;
    };
    const Row rows[] = {{AIWeaponType::AK47, true, false},
                        {AIWeaponType::AWP, true, true},
                        {AIWeaponType::Bom, false, false},
                        {AIWeaponType::None, false, false},
                        {AIWeaponType::Dagger, false, false}};
    engine::Ref<AIShooter> soldier = Soldier(0);
    for (const Row& row : rows) {
        SCOPED_TRACE(EnumName(row.type));
        soldier->DisposeWeapon();
        soldier->AddWeapon(row.type);
        EXPECT_EQ(soldier->lastWeaponType, row.type);
        ASSERT_EQ(soldier->HasWeapon(), row.armed);
        if (!row.armed) {
            continue;
        }
        const auto tableRow = BattleData::AI->GetWeaponData(row.type);
        ASSERT_TRUE(tableRow);
        EXPECT_EQ(soldier->weaponClipSize, tableRow->ClipSize);
        EXPECT_EQ(soldier->doReloadWhileWaiting, row.reloadsWhileWaiting);
        EXPECT_FLOAT_EQ(soldier->minShotWaitingFirst, tableRow->ShotWaitFirstMin);
        ASSERT_TRUE(soldier->weaponObj);
        EXPECT_EQ(soldier->weaponObj->transform()->parent(), soldier->weaponHandle);
        auto gun = soldier->shooterManager()->CurrentWeapon();
        ASSERT_TRUE(gun);
        EXPECT_EQ(gun->ammo, gun->clipSize);
    }
}

// The special point: a team mate heads for the marker of its special area, an opponent for the
// player; the markers go back to their pool when the level is disposed.
TEST_F(AIShooterTest, GoingToTheSpecialPointATeamMateTakesItsAreasMarkerAndAnOpponentThePlayer) {
    AISingleTData entry;
    entry.mouldData.patrolAction = vAIPatrolActionType::GoToSpecalPoint;
    entry.specialArea = 1 << static_cast<int32_t>(AISpecialAreaType::Area02);
    engine::Ref<AIShooter> soldier = Soldier(0);
    FPSLevelControl& level = *FPSLevelControl::Instance();

    soldier->faction = FactionType::VB; // the player's side in this battle
    soldier->SetAction(entry);
    ASSERT_TRUE(soldier->customStartingPoint);
    EXPECT_EQ(soldier->customStartingPoint->position(), level.GetArea(entry.specialArea, true).position);
    EXPECT_EQ(soldier->kit::AIControllerBase::startPosition, soldier->customStartingPoint->position());
    const engine::Ref<engine::GameObject> marker = soldier->customStartingPoint->gameObject();
    EXPECT_TRUE(PoolManager::IsSpawned(marker));

    soldier->faction = FactionType::T;
    soldier->SetAction(entry);
    EXPECT_EQ(soldier->customStartingPoint, FPSPlayerControl::Instance()->playerTrans);

    level.Dispose();
    EXPECT_FALSE(PoolManager::IsSpawned(marker));
    EXPECT_TRUE(level.areaList.empty());
}

// Spawned soldiers defend: the head keeps following the target through locked-movement
// animations; a soldier told not to defend holds its head in them again.
TEST_F(AIShooterTest, ASpawnedSoldiersHeadTracksThroughLockedMoves) {
    engine::Ref<AIShooter> soldier = Soldier(0);
    const engine::Ref<kit::HeadTrack>& head = soldier->headTrack();
    ASSERT_TRUE(head);
    EXPECT_FALSE(head->animatorTags.Contains("LockMovement")) << "set at spawn";
    soldier->ResetHeadtrack(false);
    EXPECT_TRUE(head->animatorTags.Contains("LockMovement"));
    soldier->ResetHeadtrack(true);
    EXPECT_FALSE(head->animatorTags.Contains("LockMovement"));
}

// The orders authored events may give: the rhythm's pauses, strafing, a forced facing and the
// tags its shots pass through.
TEST_F(AIShooterTest, TheOrdersOfAuthoredEventsSetItsPausesStrafingFacingAndIgnoredTags) {
    engine::Ref<AIShooter> soldier = Soldier(0);
    soldier->SetAttackWaitTime(7.0f, 7.0f); // the running pause is drawn again
    EXPECT_FLOAT_EQ(soldier->waitingToShot, engine::Time::time() + 7.0f);
    soldier->SetFirstAttackWaitTime(4.0f, 4.0f);
    soldier->InitAttackTime();
    EXPECT_FLOAT_EQ(soldier->waitingToShot, engine::Time::time() + 4.0f);

    soldier->SetStrafing(false);
    soldier->SetStrafe();
    EXPECT_TRUE(soldier->isStrafing());
    ASSERT_TRUE(soldier->animatorParameters().target());
    EXPECT_TRUE(soldier->animatorParameters().target()->GetBool(AIAnimatorHash::Get().IsStrafing));

    soldier->FouceRotateTo({1.0f, 3.0f, 0.0f}); // up and down do not count
    RunSeconds(1.0);
    const engine::Vector3 forward = soldier->transform()->forward();
    EXPECT_GT(forward.x, 0.99f) << forward.x << " " << forward.y << " " << forward.z;

    soldier->SetIgnoreTags({"CompanionAI", "Player"});
    const auto gun = soldier->shooterManager()->CurrentWeapon();
    ASSERT_TRUE(gun);
    EXPECT_TRUE(gun->ignoreTags.Contains("Player")) << "the gun in hand takes the list";
    EXPECT_TRUE(soldier->shooterManager()->ignoreTags.Contains("CompanionAI"));
}

// The body's grenade thrower: the soldier names the thrower's grenades after itself and its
// behaviour's throw order starts a throw.
TEST_F(AIShooterTest, ASoldiersThrowerCarriesItsBotNameAndTakesItsThrowOrders) {
    engine::Ref<AIShooter> soldier = Soldier(0);
    engine::Ref<AIThrowGrenadeManager> thrower = soldier->GetComponent<AIThrowGrenadeManager>();
    ASSERT_TRUE(thrower) << "the soldier's body carries a grenade thrower";
    ASSERT_EQ(thrower->throwableObjects.size(), 1u);
    EXPECT_EQ(thrower->throwableObjects[0].name, "Grenade");
    soldier->SetData(soldier->cacheData.mouldData, "Hawk");
    EXPECT_EQ(thrower->damageType, "Hawk");
    soldier->ThrowGrenade("Grenade");
    EXPECT_TRUE(thrower->inThrow);
}

} // namespace
} // namespace game::testing_battle
