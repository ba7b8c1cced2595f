#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/enums/FactionType.h"
#include "platform/engine/core/GameObject.h"
#include "platform/kit/damage/DamageInfo.h"

namespace game {

class AIBody;

// Who a spawned character is, for the modes' death rules: its side, name and spawn round.
struct AIBodyIdentity {
    FactionType faction = FactionType::T;
    std::string botName;
    int32_t triggerRound = -1;
};

// The game body on the object, or null.
AIBody* FindAIBody(const engine::Ref<engine::GameObject>& obj);
// The identity of a spawned character (a body, or the stand-in of the kinds not built yet).
std::optional<AIBodyIdentity> IdentityOf(const engine::Ref<engine::GameObject>& obj);
// Applies a hit to a spawned character through its health rule.
void DamageSpawned(const engine::Ref<engine::GameObject>& obj, const kit::DamageInfo& damage);

} // namespace game
