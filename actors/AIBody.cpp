#include "actors/AIBody.h"

#include "actors/Ragdoll.h"
#include "platform/engine/core/Transform.h"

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

} // namespace game
