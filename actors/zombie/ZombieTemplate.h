#pragma once

#include <array>
#include <string_view>

#include "data/enums/AIModelType.h"
#include "platform/engine/core/GameObject.h"

namespace game {

// The zombies' bodies (the frame of MeleeBodyFrame with an AIZombie, its rise and death sounds,
// its rise, shield and sprint effects and its kind's behaviour graph), built in code and
// registered under the catalogue paths of the three zombie models.
class ZombieTemplate {
public:
    static constexpr std::array<std::string_view, 3> ModelPaths{"Zombies/AI/Zombie1", "Zombies/AI/Zombie2",
                                                                "Zombies/AI/Zombie3"};

    static void Register();
    static bool IsZombieModel(AIModelType type);
    static engine::Ref<engine::GameObject> Build(std::string_view path);
};

} // namespace game
