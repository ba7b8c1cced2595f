#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/kit/damage/DamageInfo.h"

namespace kit {

// Delivers a hit to what was struck: the body-part receiver on the struck object or its
// parents, else a health component there. False when nothing there takes damage.
bool ApplyDamage(const engine::Ref<engine::GameObject>& target, const DamageInfo& damage);
// The same for a melee hit box's strike (body parts take it through their melee path).
bool ApplyMeleeDamage(const engine::Ref<engine::GameObject>& target, const DamageInfo& damage,
                      const engine::Ref<engine::GameObject>& attacker);

} // namespace kit
