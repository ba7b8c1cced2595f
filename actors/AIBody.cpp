#include "actors/AIBody.h"

#include "actors/CharacterHealthBar.h"

#include "actors/Ragdoll.h"
#include "battle/BattleData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/kit/ragdoll/RagdollSwitch.h"

#include <algorithm>

namespace game {

CountryType AIBody::countryType() const {
    return botsDefine ? botsDefine->RobotCountry : CountryType{};
}

bool AIBody::customStartPoint() const {
    return !Controller().selfStartingPoint && static_cast<bool>(customStartingPoint);
}

engine::Vector3 AIBody::customStartPosition() const {
    return customStartPoint() ? customStartingPoint->position() : Controller().transform()->position();
}

void AIBody::SetUpBody() {
    ragdoll = Controller().GetComponent<Ragdoll>();
    healBarUI = Controller().GetComponentInChildren<CharacterHealthBar>(true);
}

void AIBody::InitAI(const AISingleTData& entry, const BotsDefine* bot, FactionType side,
                    DeadDamageCallback deadCallback) {
    faction = side;
    deathReported = false;
    Controller().BeginLife();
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

void AIBody::ResetAIBody() {
    onDeadDamage = nullptr;
    onDelayRelease = nullptr;
    SetWaypointArea(nullptr);
}

void AIBody::SetWaypointArea(RuntimeWaypointArea* area) {
    patrolArea = area;
    patrolTarget = nullptr;
    visitedWaypoints.clear();
}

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
    if (patrolTarget != nullptr) {
        visitedWaypoints.push_back(patrolTarget);
    }
    if (randomWaypoints) {
        patrolTarget = validWaypoints[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int32_t>(validWaypoints.size())))];
        return;
    }
    // The valid waypoint after the current one in list order, wrapping to the first.
    auto current = std::find(validWaypoints.begin(), validWaypoints.end(), patrolTarget);
    patrolTarget = (current == validWaypoints.end() || current + 1 == validWaypoints.end())
                       ? validWaypoints.front()
                       : *(current + 1);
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
    deathReported = true;
    if (onDeadDamage) {
        onDeadDamage(damage, Controller().gameObject());
    }
}

void AIBody::ActiveAIRagdoll() {
    if (const auto& kitRagdoll = Controller().ragdollSwitch()) {
        kitRagdoll->ActivateRagdoll();
    }
    if (ragdoll) {
        ragdoll->SetBodypartTag(FactionType::Neutral);
        ragdoll->ActivateRagdoll();
    }
}

void AIBody::RecordPlayerKill(const kit::DamageInfo& damage, bool headshot) {
    if (headshot && healBarUI) {
        healBarUI->HeadShot();
    }
    BattleData::BattleEndTask.AddKillInfo(headshot, static_cast<KillWeaponType>(damage.killWeapon));
}

} // namespace game
