#pragma once

#include <array>
#include <string_view>

#include "data/enums/AIModelType.h"
#include "platform/engine/core/GameObject.h"

namespace game {

// The close-combat fighter's and the bomber's body (the frame of MeleeBodyFrame with an
// AIMelee, a weapon container and a pose for every melee weapon and the bomb), built in code
// and registered under the catalogue paths of the melee models.
class MeleeTemplate {
public:
    static constexpr std::array<std::string_view, 10> ModelPaths{
        "AI/Models/CrazyBlaster",    "AI/Models/ShieldBearer",   "AI/Models/MeleeTerrorist2",
        "AI/Models/ShieldTerrorist", "AI/Models/MeleeTerrorist", "AI/Models/MeleeBulwark",
        "AI/Models/SAS_T_Melee",     "AI/Models/SAS_VB_Melee",   "AI/Models/GSG9_T_Melee",
        "AI/Models/GSG9_VB_Melee"};

    static void Register();
    // Whether the model's catalogue template is this body.
    static bool IsMeleeModel(AIModelType type);
    static engine::Ref<engine::GameObject> Build(std::string_view path);
};

} // namespace game
