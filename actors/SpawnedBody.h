#pragma once

#include <optional>
#include <string_view>

#include "data/ai/AIBodyIdentity.h"
#include "platform/engine/core/GameObject.h"
#include "platform/kit/damage/DamageInfo.h"

namespace game {

class AIBody;

// The game body on the object, or null.
AIBody* FindAIBody(const engine::Ref<engine::GameObject>& obj);
// The identity of a spawned character (a body, or the stand-in of the kinds not built yet).
std::optional<AIBodyIdentity> IdentityOf(const engine::Ref<engine::GameObject>& obj);
// Applies a hit to a spawned character through its health rule.
void DamageSpawned(const engine::Ref<engine::GameObject>& obj, const kit::DamageInfo& damage);
// The spawned character kills itself, the damage named `killerName` (only while the battle runs).
void KillSpawned(const engine::Ref<engine::GameObject>& obj, std::string_view killerName);

} // namespace game
