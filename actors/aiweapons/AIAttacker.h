#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/kit/damage/DamageInfo.h"

namespace engine {
class Transform;
}

namespace game {

// The attacker identity of what a bot's weapon or explosive was fired from: the body (its
// object's instance id and side) found on `sender` or its parents, else nobody.
kit::Attacker AttackerOf(const engine::Ref<engine::Transform>& sender);

} // namespace game
