#pragma once

#include "data/enums/FactionType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The physics layers and object tags every weapon and character filters its hits on, and the
// maps from sides and damage-target masks to them. A damage-target mask has bit n set for target
// n (T 0, VB 1, Player 2, Zombie 3); 0 is no target and -1 every target.
class FPSLayerController {
public:
    // layers
    static constexpr int32_t DefaultMask = 0;
    static constexpr int32_t PlayerMask = 8;
    static constexpr int32_t EnemyMask = 9;
    static constexpr int32_t CompanionAIMask = 10;
    static constexpr int32_t BodypartMask = 15;
    static constexpr int32_t ZombierMask = 19;
    // tags
    static constexpr std::string_view Enemy = "Enemy";
    static constexpr std::string_view CompanionAI = "CompanionAI";
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Zombie = "Zombie";

    static int32_t GetObstacleLayer() { return 1 << DefaultMask; }
    static int32_t GetPlayerDamageLayer(bool addObstacle);
    // The physics mask of a damage-target mask; every target (-1) leaves the zombies out.
    static int32_t GetAIDamgeLayer(int32_t allDamageMask, bool addDefault);
    static bool InLayerMask(int32_t targetLayer, int32_t checkLayers);

    // The tags that must not be damaged: the four side tags less those of the targets.
    static std::vector<std::string> GetDamageIgnoreTags(int32_t damageMask);
    static std::vector<std::string> GetDamageTags(int32_t damageMask);
    // The tag of a side's own members ("" for an unknown side).
    static std::string GetFirendTag(FactionType selfFactionType);
    // Whether the object is a target for automatic fire: not on the `mask` layers, tag in `tagMask`.
    static bool CanAutoFireTarget(const engine::GameObject& obj, int32_t mask,
                                  const std::vector<std::string>& tagMask);
};

} // namespace game
