#pragma once

#include <memory>

#include "actors/AIBody.h"
#include "actors/AIRandomActionData.h"
#include "data/level/LevelCombatPointData.h"
#include "platform/kit/combat/CombatAIControllerBase.h"

namespace game {

class CombatPointClaims;

// The game's members of a fighting body (soldiers, melee fighters, zombies): claiming and
// releasing the level's combat points through the battle's claim table, and the random action
// its random-action behaviour runs. The claimed point is the table's entry for this body.
class AICombatBody : public AIBody {
public:
    virtual kit::CombatAIControllerBase& Combat() = 0;
    kit::AIControllerBase& Controller() override { return Combat(); }

    // The battle's claim table (the level runtime owns it; handed over at spawn).
    std::weak_ptr<CombatPointClaims> levelCombatPoints;
    AIRandomActionData combatAction;
    const AIRandomActionData& currentAction() const { return combatAction; }

    // combat points
    // The point this body holds, or null.
    LevelCombatPointData* combatPoint();
    LevelCombatPointData* GetCombatPoint(AICombatPointType type, bool randomFind, float maxDistance,
                                         int32_t excludePointID);
    LevelCombatPointData* GetCombatPoint(AICombatPointType type, const engine::Vector3& targetPos,
                                         bool targetInRange, bool randomFind, float maxDistance,
                                         int32_t excludePointID);
    // The held point is no longer usable; the crouch or stand it made is undone.
    void ResetLastCombatPoint();
    void RelaseCombatPoint();
    // A usable point of the type (None: any) is held.
    bool HasCombatPoint(AICombatPointType type);
    // A point of the type is held and the body stands on it (closer than its stopping distance).
    bool IsInCombatPoint(AICombatPointType type);

private:
    int32_t VisitorID() { return Combat().GetInstanceID(); }
    static bool Matches(const LevelCombatPointData& point, AICombatPointType type) {
        return type == AICombatPointType::None || point.pointType == type;
    }
};

} // namespace game
