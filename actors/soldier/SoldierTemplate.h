#pragma once

#include <array>
#include <string_view>

#include "data/enums/AIModelType.h"
#include "platform/engine/core/GameObject.h"

namespace game {

// The soldier's body, built in code (its structure is the components' wiring): a root capsule
// that moves and takes bot bullets, limb hit boxes on layer 15 (head x4 reaction 3, body and
// arms x1 reaction 1, legs x0.75 reaction 0) under the hips the ragdoll takes over at death,
// navigation, sight and hearing, the behaviour runner, the shooter manager, the weapon and bomb
// handles, the aim-assist target, the health bar ("UI/HealthBar") and the soldier itself.
// Drawn as simple shapes. Registered under the catalogue paths of the gun-carrying models.
class SoldierTemplate {
public:
    static constexpr std::array<std::string_view, 5> ModelPaths{"AI/Models/Terrorist", "AI/Models/SAS_T",
                                                                "AI/Models/SAS_VB", "AI/Models/GSG9_T",
                                                                "AI/Models/GSG9_VB"};

    static void Register();
    // Whether the model's catalogue template is this body.
    static bool IsSoldierModel(AIModelType type);
    static engine::Ref<engine::GameObject> Build(std::string_view path);
};

} // namespace game
