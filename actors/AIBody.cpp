/*
 * Carries a computer-controlled body through one life on top of its kit controller. InitAI opens
 * the life and rearms the death report, hits arrive in OnGetDamage, and the first hit that finds
 * the controller dead leads to SendDeadDamage. StartRelease then hands the object back after a
 * wait, and ResetAIBody drops what belonged to that life. Patrolling works on raw pointers into a
 * level area, so the current target and the visited list are valid only together with the area
 * they came from.
 */
#include "actors/AIBody.h"

#include "actors/BattleForAI.h"
#include "actors/CharacterHealthBar.h"
#include "actors/Ragdoll.h"
#include "battle/BattleData.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/global/GlobalData.h"
#include "data/physics/FPSLayerController.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/routine/Waits.h"
#include "platform/kit/companion/FollowTargetComponent.h"
#include "platform/kit/ragdoll/RagdollSwitch.h"
#include "weapons/AutoLockTarget.h"

#include <algorithm>
#include <utility>

namespace game {

CountryType AIBody::countryType() const {
    return botsDefine ? botsDefine->RobotCountry : CountryType{};
}

// The body's own start point wins: a custom point counts only while selfStartingPoint is off and
// the reference is set.
bool AIBody::customStartPoint() const {
    return !Controller().selfStartingPoint && static_cast<bool>(customStartingPoint);
}

engine::Vector3 AIBody::customStartPosition() const {
    return customStartPoint() ? customStartingPoint->position() : Controller().transform()->position();
}

void AIBody::SetUpBody() {
    ragdoll = Controller().GetComponent<Ragdoll>();
    healBarUI = Controller().GetComponentInChildren<CharacterHealthBar>(true);
    autoLockHandle = Controller().GetComponent<AutoLockTarget>();
}

// The callbacks and listeners can hold references that lead back to this body, so they are emptied
// together with the component links.
void AIBody::ReleaseBodyLinks() {
    autoLockHandle = nullptr;
    ragdoll = nullptr;
    healBarUI = nullptr;
    shadowRender = nullptr;
    customStartingPoint = nullptr;
    onDeadDamage = nullptr;
    onDelayRelease = nullptr;
    Controller().onDead.RemoveAllListeners();
    Controller().onReceiveDamage.RemoveAllListeners();
}

bool AIBody::ModeEnables(ModeFunctionType function) {
    return GlobalData::IsFunEnabled(function, BattleData::Mode.playMode);
}

void AIBody::Radio(RadioType type, const std::string& sender) {
    BattleForAI::Get().TryPlayRadio(type, sender);
}

// life

void AIBody::ActiveImmortal() {
    // The running wait is stopped first so that it cannot end the new immortality early. With
    // calls at 0 s and 2 s, the body turns mortal at 5 s, not at 3 s.
    Controller().StopCoroutine(delayImmortal);
    delayImmortal = Controller().StartCoroutine(ImmortalFor(ImmortalWait));
}

engine::Routine AIBody::ImmortalFor(float seconds) {
    Controller().isImmortal = true;
    co_await engine::WaitForSeconds(seconds);
    Controller().isImmortal = false;
}

// A second call before the wait ends replaces the callback and restarts the wait, so the earlier
// callback is never called.
void AIBody::StartRelease(ReleaseCallback releaseCallback, float seconds) {
    onDelayRelease = std::move(releaseCallback);
    Controller().StopCoroutine(delayRelease);
    delayRelease = Controller().StartCoroutine(ReleaseAfter(seconds));
}

engine::Routine AIBody::ReleaseAfter(float seconds) {
    if (seconds <= 0.0f) {
        co_await engine::NextFrame();
    } else {
        co_await engine::WaitForSeconds(seconds);
    }
    // The member is emptied before the call, so the callback runs once and may itself reset the
    // body or start another release without destroying the function being executed.
    if (auto callback = std::exchange(onDelayRelease, nullptr)) {
        callback(Controller().gameObject());
    }
}

void AIBody::StopLifeRoutines() {
    Controller().StopCoroutine(delayRelease);
    Controller().StopCoroutine(delayImmortal);
    delayRelease = {};
    delayImmortal = {};
}

void AIBody::ResetAutoLock(bool active) {
    if (!autoLockHandle) {
        return;
    }
    autoLockHandle->ResetData(BattleForAI::Get().PlayerCameraTrans());
    autoLockHandle->SetActive(active);
}

// The order matters. The kind's reaction runs even for a corpse, while the rest stops once the
// death is reported. A killing hit by the player sends the hit event, runs OnKilled, records the
// kill and then reports the death; the next hit on the same body gets no further than
// OnDamageTaken.
void AIBody::OnGetDamage(const kit::DamageInfo& damage) {
    OnDamageTaken(damage);
    if (isSendDeadDamage()) {
        return;
    }
    const bool headshot = BattleData::IsHeadshotTarget(damage.reaction_id);
    const bool byPlayer = damage.attacker.isPlayer();
    if (byPlayer) {
        SendPlayerHit(damage, headshot, HitRaisesHeadShotEvent());
    }
    if (!Controller().isDead()) {
        return;
    }
    OnKilled(damage, headshot);
    if (byPlayer) {
        RecordPlayerKill(damage, headshot);
    }
    SendDeadDamage(damage);
}

void AIBody::SendPlayerHit(const kit::DamageInfo& damage, bool headshot, bool headShotEvent) {
    vp_GlobalEvent<const kit::DamageInfo&, bool>::Send(EventData::BATTLE_HitDamageValueEffect, damage,
                                                       Controller().currentArmor > 0.0f);
    if (headShotEvent) {
        // Sent for body hits too, with false, so a listener has to read the value and not take the
        // event itself as a head shot.
        vp_GlobalEvent<bool>::Send(EventData::BATTLE_PlayerHeadShot, headshot);
    }
}

void AIBody::RecordPlayerKill(const kit::DamageInfo& damage, bool headshot) {
    if (headshot && healBarUI) {
        healBarUI->HeadShot();
    }
    // The kill is recorded whether or not the body has a health bar; only the mark above depends
    // on it.
    BattleData::BattleEndTask.AddKillInfo(headshot, static_cast<KillWeaponType>(damage.killWeapon));
}

// home and orders

void AIBody::ResetAction(const AISingleTData& entry) {
    switch (entry.mouldData.patrolAction) {
    case vAIPatrolActionType::Idle:
        break;
    case vAIPatrolActionType::FollowTeamer:
        SetChaseAction(true);
        break;
    case vAIPatrolActionType::GoToSpecalPoint:
        // A body on the player's side makes the entry's special area its home, and one on the
        // other side makes the player its home.
        SetCustomPoint(BattleData::Mode.IsSameFaction(faction)
                           ? BattleForAI::Get().GetAreaTrans(entry.specialArea, true)
                           : BattleForAI::Get().PlayerTrans());
        break;
    default:
        // When the level has no such area, the patrol area already set stays as it is.
        if (AIWaypointAreaRunTime* area = BattleForAI::Get().GetWaypointArea(entry.waypoint)) {
            SetWaypointArea(&area->waypointArea);
        }
        break;
    }
}

void AIBody::SetCustomPoint(const engine::Ref<engine::Transform>& point) {
    kit::AIControllerBase& body = Controller();
    // Must be off, because customStartPoint() ignores the custom point while it is on.
    body.selfStartingPoint = false;
    customStartingPoint = point;
    body.startPosition = point ? point->position() : body.transform()->position();
}

void AIBody::FouceRotateTo(const engine::Vector3& direction) {
    engine::Vector3 flat = direction;
    // The height is dropped before normalising so that the result keeps unit length on the ground:
    // (3, 5, 4) becomes (3, 0, 4) and then (0.6, 0, 0.8).
    flat.y = 0.0f;
    Controller().ForceFacing(flat.normalized(), 2.0f);
}

void AIBody::SetChaseAction(bool forceFollow) {
    engine::Ref<kit::FollowTargetComponent> follow = Controller().GetComponent<kit::FollowTargetComponent>();
    // The distances are set only when the component is first added, so later calls keep any values
    // it has since been given. The tag, the flag and the controller are written on every call,
    // since the side can differ from one life to the next.
    if (!follow) {
        follow = Controller().gameObject()->AddComponent<kit::FollowTargetComponent>();
        follow->maxFriendDistance = 4.0f;
        follow->minFriendDistance = 1.5f;
    }
    follow->followTag = FPSLayerController::GetFirendTag(faction);
    follow->forceFollow = forceFollow;
    follow->controlAI = engine::Ref<kit::AIControllerBase>::From(&Controller());
}

void AIBody::ActiveAIRagdoll() {
    if (Controller().ragdollSwitch()) {
        Controller().ragdollSwitch()->ActivateRagdoll();
    }
    if (ragdoll) {
        // The parts are retagged before the ragdoll is activated, so they no longer carry a side's
        // tag once it takes over.
        ragdoll->SetBodypartTag(FactionType::Neutral);
        ragdoll->ActivateRagdoll();
    }
}

void AIBody::InitAI(const AISingleTData& entry, const BotsDefine* bot, FactionType side,
                    DeadDamageCallback deadCallback) {
    faction = side;
    // Without this a reused body would count as already reported, and its next death would never
    // reach the callback.
    deathReported = false;
    Controller().BeginLife();
    // Without a row only the side and the new life take effect. The serial, entry, callback and
    // behaviour kinds keep the values they had.
    if (bot == nullptr) {
        botsDefine.reset();
        return;
    }
    botsDefine = *bot;
    _botID = bot->RobotSerNum;
    cacheData = entry;
    onDeadDamage = std::move(deadCallback);
    currentPatrolAction = entry.mouldData.patrolAction;
    currentBattleAction = entry.mouldData.battleAction;
}

// Passing null to SetWaypointArea also clears the target and the visited list, so no pointer into
// the old area stays in use for patrolling.
void AIBody::ResetAIBody() {
    onDeadDamage = nullptr;
    onDelayRelease = nullptr;
    SetWaypointArea(nullptr);
}

void AIBody::SetWaypointArea(RuntimeWaypointArea* area) {
    patrolArea = area;
    patrolTarget = nullptr;
    visitedWaypoints.clear();
    if (area != nullptr) {
        // The area's size is enough for both lists, because NextWaypoint adds a point to the
        // visited ones only if it is not there yet.
        visitedWaypoints.reserve(area->waypoints.size()); // patrolling allocates nothing
        validWaypoints.reserve(area->waypoints.size());
    }
}

// Moves patrolTarget to another valid point of the area, or to null when there is no area or no
// valid point. Callers must therefore expect a null target afterwards.
void AIBody::NextWaypoint() {
    if (patrolArea == nullptr) {
        patrolTarget = nullptr;
        return;
    }
    patrolArea->GetValidPoints(false, validWaypoints);
    if (validWaypoints.empty()) {
        patrolTarget = nullptr;
        return;
    }
    if (patrolTarget != nullptr &&
        std::find(visitedWaypoints.begin(), visitedWaypoints.end(), patrolTarget) == visitedWaypoints.end()) {
        visitedWaypoints.push_back(patrolTarget);
    }
    if (randomWaypoints) {
        // The upper bound has to be exclusive for the index to stay in range: with 4 points the
        // pick is 0 to 3. The current point can be drawn again.
        patrolTarget = validWaypoints[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int32_t>(validWaypoints.size())))];
        return;
    }
    // The valid waypoint after the current one in list order, wrapping to the first.
    auto current = std::find(validWaypoints.begin(), validWaypoints.end(), patrolTarget);
    // With valid points A, B, C, the target goes from A to B and from C back to A. A null target,
    // or one that is no longer valid, is not found and also leads to A.
    patrolTarget = (current == validWaypoints.end() || current + 1 == validWaypoints.end())
                       ? validWaypoints.front()
                       : *(current + 1);
}

// Leaves under the same id that VisitorID() gives the behaviours. The target pointer itself is
// kept.
void AIBody::LeaveHeldPoints() {
    if (patrolTarget != nullptr) {
        patrolTarget->Exit(VisitorID());
    }
}

engine::Vector3 AIBody::BodyRight() const {
    return Controller().transform()->right();
}

bool AIBody::IsMoving() const {
    return Controller().speed() != kit::AISpeed::Idle && !Controller().IsArrived();
}

void AIBody::SendDeadDamage(const kit::DamageInfo& damage) {
    if (deathReported) {
        return;
    }
    // Set before the callback runs, so a nested report from inside it returns at once. It is set
    // even when there is no callback.
    deathReported = true;
    if (onDeadDamage) {
        onDeadDamage(damage, Controller().gameObject());
    }
}

} // namespace game
