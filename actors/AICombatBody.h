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
    using AIBody::Controller;

    // The battle's claim table (the level runtime owns it; handed over at spawn).
    std::weak_ptr<CombatPointClaims> levelCombatPoints;
    // The random action the random-action behaviour runs (none while `hasCombatAction` is off).
    AIRandomActionData combatAction;
    bool hasCombatAction = false;
    AIRandomActionData* currentAction() override { return hasCombatAction ? &combatAction : nullptr; }
    void SetCurrentAction(const AIRandomActionData* value) override;

    // set-up for a life
    // Distances and sight from the spawn template.
    void ApplyMould(const AISingleBaseData& mould);
    // The damage-target mask of the body's side in this battle's mode; sight looks for its targets.
    int32_t DetectDamageTargets();

    // combat points
    // The point this body holds, or null.
    LevelCombatPointData* combatPoint() override;
    LevelCombatPointData* GetCombatPoint(AICombatPointType type, bool randomFind, float maxDistance,
                                         int32_t excludePointID) override;
    LevelCombatPointData* GetCombatPoint(AICombatPointType type, const engine::Vector3& targetPos,
                                         bool targetInRange, bool randomFind, float maxDistance,
                                         int32_t excludePointID) override;
    // The held point is no longer usable; the crouch or stand it made is undone.
    void ResetLastCombatPoint() override;
    void RelaseCombatPoint() override;
    void LeaveHeldPoints() override;
    // A usable point of the type (None: any) is held.
    bool HasCombatPoint(AICombatPointType type) override;
    // A point of the type is held and the body stands on it (closer than its stopping distance).
    bool IsInCombatPoint(AICombatPointType type) override;

    // following a team mate (the kinds set up the follower with their side's friend tag)
    void FindFollowTarget() override { Combat().FindFollowTarget(); }
    void FollowTarget() override { Combat().FollowTarget(); }
    bool HasFollowTarget() const override {
        return const_cast<AICombatBody*>(this)->Combat().HasFollowTarget();
    }

    // combat, from the kit's combat layer
    bool IsCombatBody() const override { return true; }
    bool InCombat() const override { return const_cast<AICombatBody*>(this)->Combat().isInCombat(); }
    void SetInCombatState(bool value) override { Combat().SetInCombat(value); }
    kit::CombatMovement CombatMovementState() const override {
        return const_cast<AICombatBody*>(this)->Combat().combatMovement;
    }
    void SetCombatMovementState(kit::CombatMovement value) override { Combat().combatMovement = value; }
    int32_t StrafeSide() const override { return const_cast<AICombatBody*>(this)->Combat().strafeSide; }
    void SetStrafeSide(int32_t value) override { Combat().strafeSide = value; }
    void AimTo(float seconds) override { Combat().AimTo(seconds); }
    bool Attack(bool strong, int32_t attackId, bool forced) override {
        return Combat().Attack(strong, attackId, forced);
    }
    float CombatRange() const override { return const_cast<AICombatBody*>(this)->Combat().combatDistance; }
    float MinTargetDistance() const override {
        return const_cast<AICombatBody*>(this)->Combat().minTargetDistance;
    }
    bool IsTargetDead() const override;
    bool IsTargetActive() const override;

private:
    static bool Matches(const LevelCombatPointData& point, AICombatPointType type) {
        return type == AICombatPointType::None || point.pointType == type;
    }
};

} // namespace game
