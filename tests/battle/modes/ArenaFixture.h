#pragma once

#include "tests/battle/BattleFixture.h"

#include "actors/AIBody.h"
#include "actors/SpawnedBody.h"
#include "actors/soldier/AIShooter.h"
#include "battle/MatchData.h"
#include "battle/modes/LevelModeBase.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/system/Log.h"

#include <memory>
#include <string>

namespace game::testing_battle {

// An arena battle of the real modes on a shipped map, the roster drawn as the match-making does
// (five a side). The test decides who dies of whom.
class ArenaTest : public BattleTest {
protected:
    // A battle left running must not hear the next test's events (its listeners keep it alive).
    void TearDown() override { EndArena(); }

    void EndArena() {
        if (!FPSBattleControl::Instance()->IsInitialised()) {
            return;
        }
        if (auto mode = FPSLevelControl::Instance()->levelMode) {
            mode->DisabledLevel();
        }
        FPSBattleControl::Instance()->Dispose();
        FPSAIControl::Instance()->ReleaseAllAIObject();
    }

    void StartArena(LevelType mode, FactionType side = FactionType::VB, std::size_t map = 0) {
        const auto& maps = GlobalData::assets->levelPvpData->GetMaps(mode);
        MatchData::InitData(PVPMatchMode::FiveVFive, maps.at(map).sceneType, mode, side);
        for (auto* roster : {&MatchData::matchTDatas, &MatchData::matchVBDatas}) {
            for (auto& [name, info] : *roster) {
                info.aISingleTData.mouldData.detectDistance = 0.0f;
                info.aISingleTData.mouldData.getDamgeAndSetTarget = false;
            }
        }
        BattleData::InitData(mode, 1, side);
        FPSBattleControl::Instance()->Init([this](GameOverState state) { ends.push_back(state); });
        ASSERT_TRUE(RunUntil([] { return FPSPlayerControl::Instance()->playerMgr->gameActive; }, 2.0));
        FPSPlayerControl::Instance()->playerHealthMgr->isImmortal = true;
    }
    template <class Mode> std::shared_ptr<Mode> ModeAs() const {
        return std::dynamic_pointer_cast<Mode>(FPSLevelControl::Instance()->levelMode);
    }
    static const std::vector<engine::Ref<engine::GameObject>>& Living(FactionType side) {
        FPSAIControl& population = *FPSAIControl::Instance();
        return side == FactionType::T ? population.activePersonTObjs : population.activePersonVBObjs;
    }
    bool UntilLiving(FactionType side, std::size_t count, double seconds = 30.0) {
        return RunUntil([side, count] { return Living(side).size() >= count; }, seconds);
    }
    static AIBodyIdentity Who(const engine::Ref<engine::GameObject>& obj) { return IdentityOf(obj).value(); }
    static AIShooter& Soldier(const engine::Ref<engine::GameObject>& obj) {
        return *obj->GetComponent<AIShooter>();
    }
    // The spawn immortality ends at once, so the test's hit counts.
    static void EndImmortality(const engine::Ref<engine::GameObject>& obj) {
        if (AIBody* body = FindAIBody(obj)) {
            body->Controller().isImmortal = false;
        }
    }
    static kit::DamageInfo HitBy(const engine::Ref<engine::GameObject>& killer, int32_t value) {
        kit::DamageInfo hit;
        hit.value = value;
        hit.damageType = Who(killer).botName;
        hit.attacker =
            kit::Attacker::Body(killer->GetInstanceID(), static_cast<int32_t>(Who(killer).faction));
        return hit;
    }
    // `victim` killed by `killer`, a body of the other side (credited to its roster entry).
    static void KilledBy(const engine::Ref<engine::GameObject>& victim,
                         const engine::Ref<engine::GameObject>& killer) {
        EndImmortality(victim);
        DamageSpawned(victim, HitBy(killer, 1000));
    }
    // The first living body of `side` killed by the first living body of the other side.
    static void KillOne(FactionType side) {
        const FactionType other = side == FactionType::T ? FactionType::VB : FactionType::T;
        KilledBy(Living(side).front(), Living(other).front());
    }
    // A death credited to nobody (a trap, a barrel).
    static void KilledByNobody(const engine::Ref<engine::GameObject>& victim) {
        EndImmortality(victim);
        KillSpawned(victim, "Trap");
    }
    // The player killed by the first living body of `killerSide`.
    static void PlayerKilledBy(FactionType killerSide) {
        kit::HealthControllerBase& health = *FPSPlayerControl::Instance()->playerHealthMgr;
        health.isImmortal = false;
        health.TakeDamage(HitBy(Living(killerSide).front(), 100000));
        health.isImmortal = true;
    }
};

} // namespace game::testing_battle
