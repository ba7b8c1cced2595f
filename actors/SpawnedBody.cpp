/*
 * Finds the game body behind a spawned object and passes identity queries, hits and kills on to
 * it. Everything goes through FindAIBody, so an object without such a body yields no identity and
 * ignores damage.
 */
#include "actors/SpawnedBody.h"

#include "actors/AIBody.h"

namespace game {

AIBody* FindAIBody(const engine::Ref<engine::GameObject>& obj) {
    if (!obj) {
        return nullptr;
    }
    // An object whose controller is of another kind gives null, just like one with no controller.
    return dynamic_cast<AIBody*>(obj->GetComponent<kit::AIControllerBase>().get());
}

std::optional<AIBodyIdentity> IdentityOf(const engine::Ref<engine::GameObject>& obj) {
    if (const AIBody* body = FindAIBody(obj)) {
        return AIBodyIdentity{body->faction, body->botName, body->triggerRound, body->botsDefine};
    }
    return std::nullopt;
}

void DamageSpawned(const engine::Ref<engine::GameObject>& obj, const kit::DamageInfo& damage) {
    if (AIBody* body = FindAIBody(obj)) {
        body->Controller().TakeDamage(damage);
    }
}

void KillSpawned(const engine::Ref<engine::GameObject>& obj, std::string_view killerName) {
    if (AIBody* body = FindAIBody(obj)) {
        body->Controller().KillSelf(killerName);
    }
}

} // namespace game
