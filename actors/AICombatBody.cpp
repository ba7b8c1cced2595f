#include "actors/AICombatBody.h"

#include "actors/CombatPointClaims.h"
#include "platform/engine/core/Transform.h"

namespace game {

LevelCombatPointData* AICombatBody::combatPoint() {
    auto claims = levelCombatPoints.lock();
    return claims ? claims->Claimed(VisitorID()) : nullptr;
}

LevelCombatPointData* AICombatBody::GetCombatPoint(AICombatPointType type, bool randomFind, float maxDistance,
                                                   int32_t excludePointID) {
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
    point->isAble = false;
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
    ResetLastCombatPoint();
    if (auto claims = levelCombatPoints.lock()) {
        claims->ReleaseCombatPoint(VisitorID());
    }
}

bool AICombatBody::HasCombatPoint(AICombatPointType type) {
    const LevelCombatPointData* point = combatPoint();
    return point != nullptr && Matches(*point, type) && point->isAble;
}

void AICombatBody::SetCurrentAction(const AIRandomActionData* value) {
    hasCombatAction = value != nullptr;
    if (value != nullptr) {
        combatAction = *value;
    }
}

bool AICombatBody::IsTargetDead() const {
    const auto& target = Controller().currentTarget();
    return target && target->isDead();
}

bool AICombatBody::IsTargetActive() const {
    const auto& target = Controller().currentTarget();
    return target && target->gameObject()->activeInHierarchy();
}

bool AICombatBody::IsInCombatPoint(AICombatPointType type) {
    const LevelCombatPointData* point = combatPoint();
    return point != nullptr && Matches(*point, type) &&
           engine::Vector3::Distance(point->position, Combat().BodyPosition()) < Combat().StoppingDistance();
}

} // namespace game
