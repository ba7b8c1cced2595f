#include "actors/AIBodyIdentity.h"

#include "actors/AIBody.h"
#include "actors/AIBodyStandIn.h"

namespace game {

AIBody* FindAIBody(const engine::Ref<engine::GameObject>& obj) {
    if (!obj) {
        return nullptr;
    }
    return dynamic_cast<AIBody*>(obj->GetComponent<kit::AIControllerBase>().get());
}

std::optional<AIBodyIdentity> IdentityOf(const engine::Ref<engine::GameObject>& obj) {
    if (const AIBody* body = FindAIBody(obj)) {
        return AIBodyIdentity{body->faction, body->botName, body->triggerRound};
    }
    if (engine::Ref<AIBodyStandIn> standIn = obj ? obj->GetComponent<AIBodyStandIn>() : nullptr) {
        return AIBodyIdentity{standIn->faction, standIn->botName, standIn->triggerRound};
    }
    return std::nullopt;
}

void DamageSpawned(const engine::Ref<engine::GameObject>& obj, const kit::DamageInfo& damage) {
    if (AIBody* body = FindAIBody(obj)) {
        body->Controller().TakeDamage(damage);
    } else if (engine::Ref<AIBodyStandIn> standIn = obj ? obj->GetComponent<AIBodyStandIn>() : nullptr) {
        standIn->TakeDamage(damage);
    }
}

} // namespace game
