/*
 * Stands in for a soldier so that behaviour graphs can run without a level. Tests write plain
 * fields, the overridden queries hand those values to the behaviours, and setters write back into
 * the same fields, so a test can check state after an update. Calls with no state of their own
 * leave a string in `calls`, while movement goes on to the kit's fake body and its order journal.
 * Combat points go through a claim table keyed by `id`. The two helpers at the end turn one JSON
 * action into a parsed graph, using a registry that is built once.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "actors/CombatPointClaims.h"
#include "actors/behaviours/AIBehaviourBody.h"
#include "actors/behaviours/GameBehaviours.h"
#include "platform/kit/behaviour/BehaviourGraph.h"
#include "platform/kit/behaviour/BehaviourRegistry.h"
#include "tests/platform/kit/behaviour/FakeBody.h"

namespace behaviours_test {

// A soldier for behaviour tests: kit orders journalled by the kit's fake body, the game's
// operations from plain fields, combat points claimed from a real claim table.
class FakeSoldierBody : public kit_test::FakeBody, public game::AIBehaviourBody {
public:
    // Key of this body in the claim table. Tests also use it to ask a waypoint whether this body
    // has entered, so two bodies sharing an area or a table need different ids.
    int32_t id = 1;
    bool shooter = true;
    bool combat = true;
    bool melee = false;
    game::vAIPatrolActionType patrol = game::vAIPatrolActionType::None;
    game::vAIBattleActionType battle = game::vAIBattleActionType::None;
    game::RuntimeWaypointArea* area = nullptr;
    game::RuntimeWaypoint* waypoint = nullptr;
    bool homeIsStart = true;
    engine::Vector3 targetPoint;
    // Read only while the inherited `target` flag is set; see TargetDistance().
    float targetDistance = 1e9f;
    bool inCombat = false;
    kit::CombatMovement movement = kit::CombatMovement::Idle;
    int32_t side = 0;
    bool reloading = false;
    bool canAttack = false;
    int32_t attacks = 0;
    float combatRange = 40.0f;
    float minTargetDistance = 5.0f;
    bool moving = false;
    bool targetDead = false;
    bool following = false;
    std::optional<game::AIRandomActionData> action;
    std::vector<std::string> calls;
    float health = 100.0f;
    float maxHealth = 100.0f;
    std::optional<kit::Noise> noise; // the last heard
    std::vector<kit::Noise> heard;   // every noise heard
    // Must stay declared above `claims`: members are initialised in declaration order, and the
    // initialiser of `claims` passes this vector on.
    std::vector<game::LevelCombatPointData> noPoints;
    // A shared pointer so that a test can swap in a table over its own points. That vector has to
    // outlive the table's use, because tests read the behaviours' changes back from its elements.
    std::shared_ptr<game::CombatPointClaims> claims = std::make_shared<game::CombatPointClaims>(noPoints);

    bool IsShooterBody() const override { return shooter; }
    bool IsCombatBody() const override { return combat; }
    bool IsMeleeBody() const override { return melee; }
    int32_t VisitorID() const override { return id; }
    game::vAIPatrolActionType patrolAction() const override { return patrol; }
    void SetPatrolAction(game::vAIPatrolActionType value) override { patrol = value; }
    game::vAIBattleActionType battleAction() const override { return battle; }
    void SetBattleAction(game::vAIBattleActionType value) override { battle = value; }
    game::RuntimeWaypointArea* waypointArea() override { return area; }
    game::RuntimeWaypoint* targetWaypoint() override { return waypoint; }
    // List order, wrapping.
    void NextWaypoint() override {
        // Journalled before the empty check, so the call shows up even when there is no waypoint
        // to go to.
        calls.push_back("NextWaypoint");
        if (area == nullptr || area->waypoints.empty()) {
            return;
        }
        // No waypoint counts as standing at the last one, so the step below lands on index 0: with
        // two waypoints `at` is 1 and (1 + 1) % 2 is 0. Otherwise the index comes from pointer
        // subtraction, so `waypoint` must point into this area's vector, and the vector must not
        // be reallocated while a body holds the pointer.
        const size_t at =
            waypoint == nullptr ? area->waypoints.size() - 1 : size_t(waypoint - area->waypoints.data());
        waypoint = &area->waypoints[(at + 1) % area->waypoints.size()];
    }
    void ClearVisitedWaypoints() override { calls.push_back("ClearVisited"); }
    float ChangeWaypointDistance() const override { return 0.5f; }
    void OpenJumpTrigger() override { calls.push_back("OpenJump"); }
    void OpenRollTrigger() override { calls.push_back("OpenRoll"); }
    bool selfStartingPoint() const override { return homeIsStart; }
    engine::Vector3 startPosition() const override { return {}; }
    bool customStartPoint() const override { return false; }
    engine::Vector3 customStartPosition() const override { return {}; }

    // Looked up by id on each call and never cached, so a release made directly on the table is
    // seen at once.
    game::LevelCombatPointData* combatPoint() override { return claims->Claimed(id); }
    game::LevelCombatPointData* GetCombatPoint(game::AICombatPointType type, bool randomFind,
                                               float maxDistance, int32_t exclude) override {
        // The point held so far is disabled before the table is searched. Afterwards the claim
        // lookup may give the new point, and the old one could no longer be reached through it.
        // The other overload keeps the same order.
        ResetLastCombatPoint();
        return claims->VisitCombatPoints(type, id, position, randomFind, maxDistance, exclude);
    }
    game::LevelCombatPointData* GetCombatPoint(game::AICombatPointType type, const engine::Vector3& at,
                                               bool inRange, bool randomFind, float maxDistance,
                                               int32_t exclude) override {
        ResetLastCombatPoint();
        return claims->VisitCombatPoints(type, id, position, at, inRange, randomFind, maxDistance, exclude);
    }
    // Clears the flag but keeps the claim: combatPoint() can still return the point while
    // HasCombatPoint() already answers false.
    void ResetLastCombatPoint() override {
        if (auto* point = combatPoint()) {
            point->isAble = false;
        }
    }
    void RelaseCombatPoint() override {
        // Has to come before the release, since the point is found through the claim that the next
        // line gives up.
        ResetLastCombatPoint();
        claims->ReleaseCombatPoint(id);
    }
    // `None` works as a wildcard for the point's type. A claimed point that was disabled by
    // ResetLastCombatPoint() does not count as held.
    bool HasCombatPoint(game::AICombatPointType type) override {
        auto* point = combatPoint();
        return point != nullptr && (type == game::AICombatPointType::None || point->pointType == type) &&
               point->isAble;
    }
    // Ignores `isAble`, unlike HasCombatPoint(), so a body can be in a point it no longer has. The
    // distance test is strict: standing exactly at the stopping distance is still outside.
    bool IsInCombatPoint(game::AICombatPointType type) override {
        auto* point = combatPoint();
        return point != nullptr && (type == game::AICombatPointType::None || point->pointType == type) &&
               engine::Vector3::Distance(point->position, position) < StoppingDistance();
    }

    void InitAttackTime() override { calls.push_back("InitAttackTime"); }
    void ResetAttackTime() override { calls.push_back("ResetAttackTime"); }
    bool InCombat() const override { return inCombat; }
    void SetInCombatState(bool value) override { inCombat = value; }
    kit::CombatMovement CombatMovementState() const override { return movement; }
    void SetCombatMovementState(kit::CombatMovement value) override { movement = value; }
    int32_t StrafeSide() const override { return side; }
    void SetStrafeSide(int32_t value) override { side = value; }
    bool Reloading() const override { return reloading; }
    bool CanAttack() const override { return canAttack; }
    // Counts the shot and reports success: the counter is raised before the comparison, so the
    // first call compares 1 > 0.
    bool Attack(bool, int32_t, bool) override { return ++attacks > 0; }
    float CombatRange() const override { return combatRange; }
    float MinTargetDistance() const override { return minTargetDistance; }
    engine::Vector3 BodyRight() const override { return {1, 0, 0}; }
    bool IsMoving() const override { return moving; }
    bool IsJumping() const override { return false; }
    // One unit along +z from wherever the body is now. It does not follow the move orders; check
    // `moveGoal` for those.
    engine::Vector3 Destination() const override { return position + engine::Vector3(0, 0, 1); }
    void CheckJumpTo(const engine::Vector3&) override { calls.push_back("Jump"); }
    void CheckStrafeJumpTo(const engine::Vector3&, const engine::Vector3&) override {
        calls.push_back("StrafeJump");
    }
    bool IsTargetDead() const override { return targetDead; }
    bool HasFollowTarget() const override { return following; }
    bool IsTargetActive() const override { return target; }
    game::AIRandomActionData* currentAction() override { return action ? &*action : nullptr; }
    // Keeps a copy, so the caller's data may go away afterwards. Null clears the action, and
    // currentAction() then returns null.
    void SetCurrentAction(const game::AIRandomActionData* value) override {
        action = value ? std::optional(*value) : std::nullopt;
    }
    const kit::Noise* LastNoise() const override { return noise ? &*noise : nullptr; }
    // The body stands at the origin: the nearest heard noise is the one nearest to it.
    const kit::Noise* NearestNoise(const std::vector<kit::NoiseType>* types) const override {
        // Stays null when nothing was heard or no noise has a wanted kind.
        const kit::Noise* nearest = nullptr;
        for (const kit::Noise& each : heard) {
            // A null list accepts each kind, while an empty list accepts none.
            const bool kind =
                types == nullptr || std::find(types->begin(), types->end(), each.type) != types->end();
            // The strict comparison keeps the earlier noise on a tie. With noises at 3 and 20 the
            // one at 3 wins, whichever was heard first.
            if (kind && (nearest == nullptr || each.position.magnitude() < nearest->position.magnitude())) {
                nearest = &each;
            }
        }
        return nearest;
    }
    void ThrowGrenade(const std::string& throwable) override { calls.push_back("Throw " + throwable); }
    float HealthValue() const override { return health; }
    float MaxHealthValue() const override { return maxHealth; }

    engine::Vector3 TargetPosition() const override { return targetPoint; }
    // Without a target the distance is far beyond the default combat range, whatever
    // `targetDistance` holds.
    float TargetDistance() const override { return target ? targetDistance : 1e9f; }

    // The last move order's goal and look.
    engine::Vector3 moveGoal;
    // Written only by the StrafeMoveTo overload that takes a look. After another move order it
    // still holds the earlier value.
    engine::Vector3 moveLook;
    // Both overloads are overridden here because declaring one alone would hide the other from
    // calls made through this class. Each stores its goal first, then forwards, so the kit's
    // journal still gets the order.
    void StrafeMoveTo(const engine::Vector3& p, const engine::Vector3& look, kit::AISpeed s) override {
        moveGoal = p;
        moveLook = look;
        FakeBody::StrafeMoveTo(p, look, s);
    }
    void StrafeMoveTo(const engine::Vector3& p, kit::AISpeed s) override {
        moveGoal = p;
        FakeBody::StrafeMoveTo(p, s);
    }
    void MoveTo(const engine::Vector3& p) override {
        moveGoal = p;
        FakeBody::MoveTo(p);
    }
};

// A registry with the game's behaviours, shared by the tests.
inline kit::BehaviourRegistry& Registry() {
    // Built on the first call and kept for the whole test program. Callers share one object by
    // reference, so a registration added by one test would be visible to those that run later.
    static kit::BehaviourRegistry registry = [] {
        kit::BehaviourRegistry r;
        game::RegisterGameBehaviours(r);
        return r;
    }();
    return registry;
}

// A one-state graph running `action` (mask 7 unless given).
inline std::shared_ptr<const kit::BehaviourGraph> OneState(nlohmann::json action) {
    // `action` is taken by value, so filling in the default leaves the caller's JSON unchanged.
    if (!action.contains("mask")) {
        action["mask"] = 7;
    }
    // The brace depth matters. nlohmann turns a list made only of string-led pairs into an object,
    // so the extra pair of braces around the state is what makes "states" an array of one object.
    const nlohmann::json graph = {{"$type", "BehaviourGraph"},
                                  {"name", "test"},
                                  {"entry", "S"},
                                  {"states", {{{"name", "S"}, {"actions", {action}}}}}};
    // A refused action surfaces here as a BehaviourGraphError, which tests of bad documents rely
    // on.
    return kit::BehaviourGraph::Parse(graph, "test.json", Registry());
}

} // namespace behaviours_test
