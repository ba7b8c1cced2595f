#include "actors/AIBodyIdentity.h"

#include "actors/AIBody.h"
#include "actors/AIBodyStandIn.h"

namespace game {

namespace {

engine::Ref<AIBodyStandIn> StandInOf(const engine::Ref<engine::GameObject>& obj) {
    return obj ? obj->GetComponent<AIBodyStandIn>() : nullptr;
}

} // namespace

AIBody* FindAIBody(const engine::Ref<engine::GameObject>& obj) {
    if (!obj) {
        return nullptr;
    }
    // The kit controller and AIBody are separate bases of an AI kind, so crossing from one to the
    // other needs a dynamic_cast. A controller that is not a game body, or no controller, gives
    // null.
    return dynamic_cast<AIBody*>(obj->GetComponent<kit::AIControllerBase>().get());
}

std::optional<AIBodyIdentity> IdentityOf(const engine::Ref<engine::GameObject>& obj) {
    if (const AIBody* body = FindAIBody(obj)) {
        return AIBodyIdentity{body->faction, body->botName, body->triggerRound, body->botsDefine};
    }
    if (engine::Ref<AIBodyStandIn> standIn = StandInOf(obj)) {
        return AIBodyIdentity{standIn->faction, standIn->botName, standIn->triggerRound, standIn->botsDefine};
    }
    return std::nullopt;
}

void DamageSpawned(const engine::Ref<engine::GameObject>& obj, const kit::DamageInfo& damage) {
    if (AIBody* body = FindAIBody(obj)) {
        body->Controller().TakeDamage(damage);
    } else if (engine::Ref<AIBodyStandIn> standIn = StandInOf(obj)) {
        standIn->TakeDamage(damage);
    }
}

void KillSpawned(const engine::Ref<engine::GameObject>& obj, std::string_view killerName) {
    if (AIBody* body = FindAIBody(obj)) {
        body->Controller().KillSelf(killerName);
    } else if (engine::Ref<AIBodyStandIn> standIn = StandInOf(obj)) {
        standIn->KillSelf(std::string(killerName));
    }
}

} // namespace game
