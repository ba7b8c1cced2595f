/*
 * Connects a fighting body to its combat settings and to the battle's table of claimed combat
 * points. ApplyMould and DetectDamageTargets fill in distances, sight and targets for a life. The
 * combat point methods look up the claim under VisitorID() each time instead of storing a pointer,
 * so the table alone decides what is held. Undoing a point's crouch or stand needs the claim, so
 * it has to come before the claim is released or replaced.
 */
#include "actors/AICombatBody.h"

#include "actors/CombatPointClaims.h"
#include "battle/BattleData.h"
#include "data/assets/DataAssetLoading.h"
#include "data/global/GlobalData.h"
#include "data/level/LevelDamageData.h"
#include "data/physics/FPSLayerController.h"
#include "platform/engine/core/Transform.h"

namespace game {

void AICombatBody::ApplyMould(const AISingleBaseData& mould) {
    kit::CombatAIControllerBase& body = Combat();
    body.attackDistance = mould.attackDistance;
    body.combatDistance = mould.combatDistance;
    body.sight.loseTargetDistance = mould.loseTargetDistance;
    body.sight.loseTargetTime = mould.loseTargetTime;
    body.getDamgeAndSetTarget = mould.getDamgeAndSetTarget;
    body.sight.fieldOfView = mould.fieldOfView;
    body.sight.detectDistance = mould.detectDistance;
}

int32_t AICombatBody::DetectDamageTargets() {
    // Without level PvP data the mask falls back to the player alone; otherwise it depends on
    // faction, play mode and whether this body is on the battle's own side.
    const int32_t mask =
        GlobalData::assets && GlobalData::assets->levelPvpData
            ? GlobalData::assets->levelPvpData->GetDamageTarget(faction, BattleData::Mode.playMode,
                                                                !BattleData::Mode.IsSameFaction(faction))
            : LevelDamageData::PlayerOnlyMask;
    kit::TargetSearch& sight = Combat().sight;
    sight.detectionLayers = FPSLayerController::GetAIDamgeLayer(mask, false);
    // Emptied first, or tags from an earlier set-up would stay beside the new ones.
    sight.tagsToDetect.Clear();
    for (std::string& tag : FPSLayerController::GetDamageTags(mask)) {
        sight.tagsToDetect.Add(std::move(tag));
    }
    return mask;
}

LevelCombatPointData* AICombatBody::combatPoint() {
    // The table is held weakly, so once it is gone the body simply holds no point.
    auto claims = levelCombatPoints.lock();
    return claims ? claims->Claimed(VisitorID()) : nullptr;
}

LevelCombatPointData* AICombatBody::GetCombatPoint(AICombatPointType type, bool randomFind, float maxDistance,
                                                   int32_t excludePointID) {
    // Must run before the visit: the visit drops the old claim, after which combatPoint() could
    // not find the old point and its crouch or stand would stay.
    ResetLastCombatPoint();
    auto claims = levelCombatPoints.lock();
    if (!claims) {
        return nullptr;
    }
    return claims->VisitCombatPoints(type, VisitorID(), Combat().BodyPosition(), randomFind, maxDistance,
                                     excludePointID);
}

LevelCombatPointData* AICombatBody::GetCombatPoint(AICombatPointType type, const engine::Vector3& targetPos,
                                                   bool targetInRange, bool randomFind, float maxDistance,
                                                   int32_t excludePointID) {
    // The same order as in the other overload. targetPos takes part in the search only when
    // targetInRange is true.
    ResetLastCombatPoint();
    auto claims = levelCombatPoints.lock();
    if (!claims) {
        return nullptr;
    }
    return claims->VisitCombatPoints(type, VisitorID(), Combat().BodyPosition(), targetPos, targetInRange,
                                     randomFind, maxDistance, excludePointID);
}

void AICombatBody::ResetLastCombatPoint() {
    LevelCombatPointData* point = combatPoint();
    if (point == nullptr) {
        return;
    }
    // The claim itself stays, so other bodies still cannot take the point, but HasCombatPoint now
    // answers false.
    point->isAble = false;
    // Each flag is cleared once its stance is undone, so a repeated reset leaves the stance alone.
    if (point->isTriggerCrouch) {
        Combat().SetCrouching(false);
        point->isTriggerCrouch = false;
    }
    if (point->isTriggerStand) {
        Combat().SetCrouching(true);
        point->isTriggerStand = false;
    }
}

void AICombatBody::RelaseCombatPoint() {
    // The stance is undone while the claim can still be looked up; the release follows.
    ResetLastCombatPoint();
    if (auto claims = levelCombatPoints.lock()) {
        claims->ReleaseCombatPoint(VisitorID());
    }
}

void AICombatBody::LeaveHeldPoints() {
    AIBody::LeaveHeldPoints();
    // Only the claim is dropped here; this step changes neither the stance nor the point's flags.
    if (auto claims = levelCombatPoints.lock()) {
        claims->ReleaseCombatPoint(VisitorID());
    }
}

bool AICombatBody::HasCombatPoint(AICombatPointType type) {
    const LevelCombatPointData* point = combatPoint();
    return point != nullptr && Matches(*point, type) && point->isAble;
}

void AICombatBody::SetCurrentAction(const AIRandomActionData* value) {
    // The record is copied, so the caller's need not outlive the call. Null only lowers the flag:
    // combatAction keeps its old values, but currentAction() returns null.
    hasCombatAction = value != nullptr;
    if (value != nullptr) {
        combatAction = *value;
    }
}

bool AICombatBody::IsTargetDead() const {
    const auto& target = Controller().currentTarget();
    // With no target both this and IsTargetActive answer false, so "not dead" does not mean that a
    // living target exists.
    return target && target->isDead();
}

bool AICombatBody::IsTargetActive() const {
    const auto& target = Controller().currentTarget();
    return target && target->gameObject()->activeInHierarchy();
}

bool AICombatBody::IsInCombatPoint(AICombatPointType type) {
    // Unlike HasCombatPoint this ignores isAble. The distance test is strict: with a stopping
    // distance of 0.5, a body 0.4 away is on the point and one at 0.5 is not.
    const LevelCombatPointData* point = combatPoint();
    return point != nullptr && Matches(*point, type) &&
           engine::Vector3::Distance(point->position, Combat().BodyPosition()) < Combat().StoppingDistance();
}

} // namespace game
