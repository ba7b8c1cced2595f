#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "actors/behaviours/AIBehaviourBody.h"
#include "data/config/BotsDefine.h"
#include "data/enums/CountryType.h"
#include "data/enums/FactionType.h"
#include "data/level/AISingleTData.h"
#include "data/level/vAIBattleActionType.h"
#include "data/level/vAIPatrolActionType.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/kit/controller/AIControllerBase.h"

namespace game {

class AutoLockTarget;
class CharacterHealthBar;
class Ragdoll;
enum class ModeFunctionType : int32_t;
enum class RadioType : int32_t;

// The game's members of every computer-controlled body, beside the kit controller layer it is
// built on (an AI kind derives from one kit layer and from this): identity, the spawn entry, the
// behaviour kinds, the spawner's callbacks, set-up for a life (InitAI), the delayed hand-back
// (DelayReleaseAI) and the pool reset of these members. The kinds call InitAI's base first and
// report their death once per life through SendDeadDamage. It answers the behaviours
// (AIBehaviourBody) with the kit controller's state.
class AIBody : public AIBehaviourBody {
public:
    using DeadDamageCallback =
        std::function<void(const kit::DamageInfo&, const engine::Ref<engine::GameObject>&)>;
    using ReleaseCallback = std::function<void(const engine::Ref<engine::GameObject>&)>;

    static constexpr float ReleaseWait = 4.0f;  // seconds from death to the hand-back
    static constexpr float ImmortalWait = 3.0f; // seconds of spawn immortality

    virtual ~AIBody() = default;

    // The kit controller this body is (the kind returns itself).
    virtual kit::AIControllerBase& Controller() = 0;
    const kit::AIControllerBase& Controller() const { return const_cast<AIBody*>(this)->Controller(); }

    // identity
    int32_t botID() const { return _botID; }
    FactionType faction = FactionType::T;
    std::string botName = "BOT";
    engine::Ref<engine::GameObject> shadowRender; // blob shadow, shown at set-up, hidden at release
    AISingleTData cacheData;                      // the spawn entry of this life
    int32_t triggerRound = -1;                    // copied from the entry by the kinds
    std::optional<BotsDefine> botsDefine;
    engine::Ref<Ragdoll> ragdoll;
    engine::Ref<CharacterHealthBar> healBarUI; // the bar over the body, when its template has one
    // The bot row's country, 0 without a row.
    CountryType countryType() const;

    // behaviour kinds, starting as the template's
    vAIPatrolActionType patrolAction() const override { return currentPatrolAction; }
    void SetPatrolAction(vAIPatrolActionType value) override { currentPatrolAction = value; }
    vAIBattleActionType battleAction() const override { return currentBattleAction; }
    void SetBattleAction(vAIBattleActionType value) override { currentBattleAction = value; }

    // patrol area: one of the level's areas, kept for the battle (bodies are released before the
    // level is rebuilt)
    void SetWaypointArea(RuntimeWaypointArea* area);
    bool randomWaypoints = false; // the next waypoint is a random valid one
    float changeWaypointDistance = 0.5f;
    RuntimeWaypointArea* waypointArea() override { return patrolArea; }
    RuntimeWaypoint* targetWaypoint() override { return patrolTarget; }
    void NextWaypoint() override;
    void ClearVisitedWaypoints() override { visitedWaypoints.clear(); }
    // A dead body holds no place: it leaves the waypoint it stood on or walked to (and, as a
    // combat body, its combat point), which would stay full for the rest of the battle.
    virtual void LeaveHeldPoints();
    float ChangeWaypointDistance() const override { return changeWaypointDistance; }
    void OpenJumpTrigger() override { Controller().isOpenJumpTrigger = true; }
    void OpenRollTrigger() override { Controller().isOpenRollTrigger = true; }

    // home
    engine::Ref<engine::Transform> customStartingPoint;
    bool selfStartingPoint() const override { return Controller().selfStartingPoint; }
    engine::Vector3 startPosition() const override { return Controller().startPosition; }
    bool customStartPoint() const override;
    engine::Vector3 customStartPosition() const override;

    // The links every kind lists last in its field list: the template's shadow, and the home a
    // level sets at run time.
    static constexpr auto BodyFields() {
        return std::tuple{
            engine::Field<&AIBody::shadowRender>("shadowRender"),
            engine::Field<&AIBody::customStartingPoint, engine::FieldUse::RunTime>("customStartingPoint")};
    }

    // AIBehaviourBody, from the controller
    int32_t VisitorID() const override { return Controller().GetInstanceID(); }
    engine::Vector3 BodyRight() const override;
    bool IsMoving() const override;
    bool IsJumping() const override { return Controller().isJumping(); }
    engine::Vector3 Destination() const override { return Controller().destination(); }
    void CheckJumpTo(const engine::Vector3& point) override { Controller().CheckJumpTo(point); }
    void CheckStrafeJumpTo(const engine::Vector3& point, const engine::Vector3& direction) override {
        Controller().CheckStrafeJumpTo(point, direction);
    }
    float HealthValue() const override { return Controller().currentHealth; }
    float MaxHealthValue() const override { return Controller().maxHealth; }

    // life
    // A new life from the spawn entry, the bot row (may be absent) and the side. The base stores
    // the side and the row; with a row also the serial, the entry, the death callback and the
    // behaviour kinds. Every life starts with an empty behaviour timer store and its graph at the
    // entry, whatever the previous life left.
    virtual void InitAI(const AISingleTData& entry, const BotsDefine* bot, FactionType side,
                        DeadDamageCallback deadCallback);
    // Empty in the base: each kind hides its extras, keeps the callback and calls it after its wait.
    virtual void DelayReleaseAI(ReleaseCallback releaseCallback) { (void)releaseCallback; }
    // The spawner's callbacks, the patrol area and its target forgotten (the kinds call it from
    // their ResetData).
    void ResetAIBody();
    // Calls the death callback with the final record, once per life.
    void SendDeadDamage(const kit::DamageInfo& damage);
    bool isSendDeadDamage() const { return deathReported; }

    DeadDamageCallback onDeadDamage;
    ReleaseCallback onDelayRelease;

    // life, shared by the kinds (the routines run on the controller)
    // Immortal at once, mortal again after ImmortalWait.
    void ActiveImmortal();
    // The release callback with the body after `seconds` (0: the next frame).
    void StartRelease(ReleaseCallback releaseCallback, float seconds);
    // Stops the release and immortality routines.
    void StopLifeRoutines();
    // The player's aim-assist target on the body reset; active only when `active`.
    void ResetAutoLock(bool active);

    // damage
    // Every kind's reaction to a hit it took (its health's damage event): first the kind's own
    // reaction to any hit (OnDamageTaken); then, until its death has been reported, the player's
    // hit event, and at death the kind's death rule (OnKilled), the player's kill record and the
    // death report.
    void OnGetDamage(const kit::DamageInfo& damage);

    // home and orders
    // By the template's patrol kind: a follower follows, a chaser on the other side has the player
    // as home, the rest patrol the entry's waypoint area when the level has it.
    void ResetAction(const AISingleTData& entry);
    // Home becomes `point` (none: where the body stands); the body's own start point is off.
    void SetCustomPoint(const engine::Ref<engine::Transform>& point);
    // Follows its side's friends, at once when `forceFollow`.
    void SetChaseAction(bool forceFollow);
    // Faces the direction (flattened to the ground) for 2 s.
    void FouceRotateTo(const engine::Vector3& direction);
    // At death: the kit's ragdoll switch and the ragdoll, its parts tagged neutral.
    void ActiveAIRagdoll();

    static bool ModeEnables(ModeFunctionType function);
    static void Radio(RadioType type, const std::string& sender);

protected:
    // The kind's reaction to every hit, the dead body's and the reported death's too.
    virtual void OnDamageTaken(const kit::DamageInfo&) {}
    // The kind's rule at its death, before the player's kill record and the death report.
    virtual void OnKilled(const kit::DamageInfo&, bool) {}
    // Whether the player's hit on this kind also raises "BATTLE_PlayerHeadShot".
    virtual bool HitRaisesHeadShotEvent() const { return true; }

    // Looks up the body's ragdoll, health bar and aim-assist target (the kinds call it from Awake).
    void SetUpBody();
    // Lets go of the links that can lead back to the body (the kinds call it from OnDestroy).
    void ReleaseBodyLinks();

private:
    // The player hit the body: "BATTLE_HitDamageValueEffect" (with whether armour took part), then
    // with `headShotEvent` "BATTLE_PlayerHeadShot".
    void SendPlayerHit(const kit::DamageInfo& damage, bool headshot, bool headShotEvent);
    // The player made this kill: the head-shot mark on the bar and the battle's kill record.
    void RecordPlayerKill(const kit::DamageInfo& damage, bool headshot);

    engine::Routine ReleaseAfter(float seconds);
    engine::Routine ImmortalFor(float seconds);

    engine::Ref<AutoLockTarget> autoLockHandle;
    engine::Coroutine delayRelease;
    engine::Coroutine delayImmortal;
    int32_t _botID = 0;
    vAIPatrolActionType currentPatrolAction = vAIPatrolActionType::None;
    vAIBattleActionType currentBattleAction = vAIBattleActionType::None;
    bool deathReported = false;
    RuntimeWaypointArea* patrolArea = nullptr;
    RuntimeWaypoint* patrolTarget = nullptr;
    std::vector<RuntimeWaypoint*> visitedWaypoints; // each once, since the last waypoint left
    std::vector<RuntimeWaypoint*> validWaypoints;   // reused by NextWaypoint
};

} // namespace game
