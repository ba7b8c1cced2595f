#pragma once

#include <string_view>

#include "platform/engine/core/GameObject.h"

namespace game {

// The hostage's body ("AI/Models/Hostage"), built in code: a root capsule on the companions'
// layer with its receiver (enemy bullets hit it), three hit boxes on layer 15 under the hips the
// ragdoll takes over at death (head x4 reaction 3, body x1 reaction 1, legs x0.75 reaction 0),
// navigation, the behaviour runner, the companion that follows the player, the marker over the
// head, the shadow, the health bar ("UI/HealthBar") and the hostage itself with three idle
// poses. Drawn as simple shapes.
class HostageTemplate {
public:
    static constexpr std::string_view Path = "AI/Models/Hostage";

    static void Register();
    static engine::Ref<engine::GameObject> Build();
};

} // namespace game
