/*
 * Plays rounds without respawn in which soldiers first run for guns laid out on the map. Two
 * things proceed side by side after EnabledLevel: the sides spawn, and SpawnWeapons lays the guns
 * over several frames. Each reports to CheckAIFindWeapon when done, and the last to finish sends
 * the soldiers off. A gun leaves its side's list as soon as it is assigned, and the pickup event
 * redirects those who lose the race. Each death is settled and then judged by CheckRoundOver,
 * which either ends the round or moves the view on.
 */
#include "battle/modes/PVPEliminationMode.h"

#include "actors/soldier/AIShooter.h"
#include "battle/FPSAIControl.h"
#include "battle/MatchData.h"
#include "battle/level/FPSLevelControl.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/singletons/Game.h"
#include "core/framework/utils/Utils.h"
#include "data/ai/AIData.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/LevelInfoPVPModeData.h"
#include "data/global/GlobalData.h"
#include "data/level/LevelAreaData.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/routine/Waits.h"

namespace game {

void PVPEliminationMode::InitLevel(const LevelSingleData& data) {
    ArenaRoundMode::InitLevel(data);
    // Closes the gate in CheckAIFindWeapon until this round's guns are laid; a leftover true would
    // send soldiers out while the lists are still empty.
    weaponCreateEnd = false;
    tDropWeapons.clear();
    vbDropWeapons.clear();
}

void PVPEliminationMode::EnabledLevel() {
    LevelModeBase::EnabledLevel();
    StartSpawnT();
    StartSpawnVB();
    // Two layout routines running at once would both fill the same lists.
    Game::CancelCall(spawnWeaponCor);
    spawnWeaponCor = Game::Instance()->StartCoroutine(
        SpawnWeapons(std::static_pointer_cast<PVPEliminationMode>(shared_from_this())));
    // The handler names this object, so DisabledLevel has to unregister the same pair.
    vp_GlobalEvent<int32_t>::Register("MODE_PickupWeapon", {this, &PVPEliminationMode::ReleaseAIDropWeapon});
}

void PVPEliminationMode::DisabledLevel() {
    LevelModeBase::DisabledLevel();
    StopSpawnT();
    StopSpawnVB();
    StopSpawnWeapons();
    StopSwitchNext();
    vp_GlobalEvent<int32_t>::Unregister("MODE_PickupWeapon",
                                        {this, &PVPEliminationMode::ReleaseAIDropWeapon});
}

void PVPEliminationMode::StopSpawnWeapons() {
    Game::CancelCall(spawnWeaponCor);
    spawnWeaponCor = {};
}

std::vector<AISpecialAreaType> PVPEliminationMode::GetLayerMaskElement(int32_t mask) {
    std::vector<AISpecialAreaType> areas;
    for (const auto& entry : EnumTraits<AISpecialAreaType>::entries) {
        if (Utils::IsSelectLayerMask(static_cast<int32_t>(entry.value), mask)) {
            areas.push_back(entry.value);
        }
    }
    return areas;
}

// One gun a frame: side T's spots, then side VB's.
engine::Routine PVPEliminationMode::SpawnWeapons(std::shared_ptr<PVPEliminationMode> self) {
    // The routine owns a reference to the mode through its parameter, so the lists stay valid
    // across the waits below.
    self->tDropWeapons.clear();
    self->vbDropWeapons.clear();
    // Both masks are read before the first wait, so the whole layout uses the areas set when the
    // routine started.
    const std::vector<AISpecialAreaType> tAreas = GetLayerMaskElement(MatchData::PvpModeData.tSpecialArea);
    const std::vector<AISpecialAreaType> vbAreas = GetLayerMaskElement(MatchData::PvpModeData.vbSpecialArea);
    co_await engine::NextFrame();
    const LevelInfoPVPModeData& maps = *GlobalData::assets->levelPvpData;
    for (const auto* areas : {&tAreas, &vbAreas}) {
        // The address of the area list tells which side is being laid; comparing contents would
        // confuse two sides with equal areas.
        std::vector<AIDropWeaponData>& list = areas == &tAreas ? self->tDropWeapons : self->vbDropWeapons;
        const std::vector<AIWeaponType> weapons = maps.GetRandomWeapons(static_cast<int32_t>(areas->size()));
        // Bounded by both lists: three areas and two weapons lay two guns and leave the third spot
        // empty. A side without areas gets none.
        for (std::size_t i = 0; i < weapons.size() && i < areas->size(); ++i) {
            self->LayOutSide(list, (*areas)[i], weapons[i]);
            co_await engine::NextFrame();
        }
    }
    self->weaponCreateEnd = true;
    // Does nothing yet if a side is still spawning; OnRoundSideSpawned then makes the call that
    // gets through.
    self->CheckAIFindWeapon(-1);
}

void PVPEliminationMode::LayOutSide(std::vector<AIDropWeaponData>& list, AISpecialAreaType area,
                                    AIWeaponType weapon) {
    const LevelAreaData& spot = FPSLevelControl::Instance()->GetArea(static_cast<int32_t>(area), false);
    const ShooterWeaponItem* gun =
        GlobalData::GetWeaponCfg(AIData(*GlobalData::tableData).MappingPlayerWeapon(weapon));
    // A clip of 30 with an ammoCount of 3 gives a reserve of 90. A weapon without a configuration
    // is still laid, with no rounds.
    const int32_t clip = gun != nullptr ? gun->clipSize : 0;
    const int32_t reserve = gun != nullptr ? gun->clipSize * gun->ammoCount : 0;
    // Only guns that were really placed enter the list, so no soldier is sent to an empty spot.
    if (auto laid = FPSAIControl::Instance()->SpawnAIDropWeapon(spot.position, weapon, clip, reserve, -1)) {
        list.push_back(*laid);
    }
}

void PVPEliminationMode::OnRoundSideSpawned(FactionType side) {
    (void)side;
    CheckAIFindWeapon(-1);
}

void PVPEliminationMode::CheckAIFindWeapon(int32_t checkID) {
    // Every one of the three must be done, in whatever order they finish. A pickup before that
    // still removes its gun from the lists, but redirects nobody.
    if (!weaponCreateEnd || !tCreateEnd || !vbCreateEnd) {
        return;
    }
    const FPSAIControl& population = *FPSAIControl::Instance();
    for (FactionType side : {FactionType::T, FactionType::VB}) {
        const auto& living =
            side == FactionType::T ? population.activePersonTObjs : population.activePersonVBObjs;
        std::vector<AIDropWeaponData>& guns = side == FactionType::T ? tDropWeapons : vbDropWeapons;
        for (const engine::Ref<engine::GameObject>& obj : living) {
            engine::Ref<AIShooter> soldier = obj->GetComponent<AIShooter>();
            // With -1 every living soldier gets a target. With 7, only a soldier who is still
            // unarmed and was heading for gun 7 gets a new one; the others keep their course.
            if (soldier && (checkID < 0 || (!soldier->HasWeapon() && soldier->IsDropWeaponID(checkID)))) {
                // Each call takes the gun out of the list, so the next soldier chooses from the
                // rest. With four soldiers and three guns, the last one receives an empty value.
                soldier->SetDropWeaponData(GetDropWeaponData(guns, soldier->transform()->position()));
            }
        }
    }
}

std::optional<AIDropWeaponData> PVPEliminationMode::GetDropWeaponData(std::vector<AIDropWeaponData>& list,
                                                                      const engine::Vector3& position) {
    if (list.empty()) {
        return std::nullopt;
    }
    std::size_t chosen = 0;
    // The draw lies between 0 and 1, so about 70 percent of the calls search for the nearest gun.
    if (engine::Random::Range(0.0f, 1.0f) > 0.3f) {
        float best = 9999.0f;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const float distance = engine::Vector3::Distance(list[i].pos, position);
            // The strict comparison gives a tie to the gun laid first.
            if (distance < best) {
                best = distance;
                chosen = i;
            }
        }
    } else {
        // [0, count - 1): the last gun is drawn this way only when it is the only one.
        const auto count = static_cast<int32_t>(list.size());
        chosen = static_cast<std::size_t>(count > 1 ? engine::Random::Range(0, count - 1) : 0);
    }
    // Copied before the erase, which would leave a reference into the list dangling.
    AIDropWeaponData data = list[chosen];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(chosen));
    return data;
}

void PVPEliminationMode::ReleaseAIDropWeapon(int32_t dropID) {
    for (auto* list : {&tDropWeapons, &vbDropWeapons}) {
        // Walks from the back, since an erase shifts only the entries behind it and those have
        // already been checked.
        for (std::size_t i = list->size(); i-- > 0;) {
            if ((*list)[i].dropID == dropID) {
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    // Must follow the removal, or the gun just picked up could be handed out again as a new
    // target.
    CheckAIFindWeapon(dropID);
}

void PVPEliminationMode::OnBotDeath(const kit::DamageInfo& damage,
                                    const engine::Ref<engine::GameObject>& body) {
    if (!SettleSoldierDeath(damage, body)) {
        return;
    }
    if (!CheckRoundOver()) {
        DelaySwitchNext();
    }
}

void PVPEliminationMode::OnPlayerGetDamage(const kit::DamageInfo& damage) {
    if (!SettlePlayerDeath(damage)) {
        return;
    }
    if (!CheckRoundOver()) {
        BecomeWatcher(); // until the round ends; no revive
    }
}

bool PVPEliminationMode::CheckRoundOver() {
    if (!isActive) {
        return false;
    }
    const SettlementData& settlement = BattleData::Settlement;
    // Either test is enough: with vbCountMax at 5, T wins on its fifth kill or as soon as VB has
    // no one left. T is tested first and so wins if both sides meet their condition together.
    if (settlement.PvpTKillCount >= levelData.vbCountMax || SideWipedOut(FactionType::VB)) {
        return WinRound(FactionType::T);
    }
    if (settlement.PvpVBKillCount >= levelData.tCountMax || SideWipedOut(FactionType::T)) {
        return WinRound(FactionType::VB);
    }
    if (settlement.PvpCountdown < 0) {
        // Never in play: this mode runs no clock.
        return WinRound(settlement.PvpTKillCount > settlement.PvpVBKillCount ? FactionType::T
                                                                             : FactionType::VB);
    }
    return false;
}

} // namespace game
