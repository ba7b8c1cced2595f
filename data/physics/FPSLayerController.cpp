/*
 * Translates damage-target masks into physics layer masks and tag lists through one table, so
 * layers and tags follow the same bit order. The remaining functions test a layer against a mask,
 * map a side to its tag and pick targets for automatic fire.
 */
#include "data/physics/FPSLayerController.h"

#include "platform/engine/core/GameObject.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// `bit` indexes the damage-target mask, while `layer` is a layer number that must still be shifted
// to form a physics mask.
struct Target {
    int32_t bit;
    int32_t layer;
    std::string_view tag;
};

// Damage-target bits in order, with the layer and the tag each stands for.
constexpr std::array<Target, 4> Targets{{
    {0, FPSLayerController::EnemyMask, FPSLayerController::Enemy},
    {1, FPSLayerController::CompanionAIMask, FPSLayerController::CompanionAI},
    {2, FPSLayerController::PlayerMask, FPSLayerController::Player},
    {3, FPSLayerController::ZombierMask, FPSLayerController::Zombie},
}};

bool HasTarget(int32_t damageMask, const Target& target) {
    return ((damageMask >> target.bit) & 1) != 0;
}

} // namespace

// Player shots look for the body-part layer, not the character layers: 1 << 15, plus the obstacle
// layer's bit 0 on request.
int32_t FPSLayerController::GetPlayerDamageLayer(bool addObstacle) {
    return (1 << BodypartMask) | (addObstacle ? GetObstacleLayer() : 0);
}

int32_t FPSLayerController::GetAIDamgeLayer(int32_t allDamageMask, bool addDefault) {
    int32_t layers = 0;
    // -1 needs its own branch because all its bits are set, so the table loop would add the zombie
    // layer too. Mask 5 (bits 0 and 2) gives layers 9 and 8, so 768, or 769 with the obstacle
    // layer.
    if (allDamageMask == -1) {
        layers = (1 << PlayerMask) | (1 << EnemyMask) | (1 << CompanionAIMask);
    } else {
        for (const Target& target : Targets) {
            if (HasTarget(allDamageMask, target)) {
                layers |= 1 << target.layer;
            }
        }
    }
    return layers | (addDefault ? GetObstacleLayer() : 0);
}

bool FPSLayerController::InLayerMask(int32_t targetLayer, int32_t checkLayers) {
    // The range check comes first because shifting a 32-bit value by 32 or more, or by a negative
    // count, is undefined.
    return targetLayer >= 0 && targetLayer < 32 &&
           ((static_cast<uint32_t>(checkLayers) >> static_cast<uint32_t>(targetLayer)) & 1u) != 0;
}

// Exact complement of `GetDamageTags`: mask 5 ignores CompanionAI and Zombie, 0 ignores all four
// tags and -1 none.
std::vector<std::string> FPSLayerController::GetDamageIgnoreTags(int32_t damageMask) {
    std::vector<std::string> tags;
    for (const Target& target : Targets) {
        if (!HasTarget(damageMask, target)) {
            tags.emplace_back(target.tag);
        }
    }
    return tags;
}

std::vector<std::string> FPSLayerController::GetDamageTags(int32_t damageMask) {
    std::vector<std::string> tags;
    for (const Target& target : Targets) {
        if (HasTarget(damageMask, target)) {
            tags.emplace_back(target.tag);
        }
    }
    return tags;
}

std::string FPSLayerController::GetFirendTag(FactionType selfFactionType) {
    switch (selfFactionType) {
    case FactionType::T:
        return std::string(Enemy);
    case FactionType::VB:
        return std::string(CompanionAI);
    case FactionType::Zombie:
        return std::string(Zombie);
    case FactionType::Neutral:
        return std::string(Player);
    }
    return {};
}

bool FPSLayerController::CanAutoFireTarget(const engine::GameObject& obj, int32_t mask,
                                           const std::vector<std::string>& tagMask) {
    return !InLayerMask(obj.layer(), mask) &&
           std::find(tagMask.begin(), tagMask.end(), obj.tag()) != tagMask.end();
}

} // namespace game
