#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

#include <string_view>

namespace game {

// The player rig's template, "PlayerController": on the root the mover and the hit capsule
// (layer 8, tag "Player"), health, the movement controller with its authored defaults and the
// weapon manager; under it the camera pivot with the world camera, the weapon camera and the
// shoot point. Drawn as nothing (first person).
class PlayerRigTemplate {
public:
    static constexpr std::string_view TemplatePath = "PlayerController";
    static constexpr float EyeHeight = 1.5f; // metres, the pivot's standing height

    static void Register();
    static engine::Ref<engine::GameObject> Build();
};

} // namespace game
