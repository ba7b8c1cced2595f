#pragma once

#include "platform/engine/core/Behaviour.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace game {

// Stand-in for the character kit's health component on the player rig until the kit lands:
// integer maximum, current health, armour, the invulnerable flag, the dead test, a reset to the
// maximum, healing (never above the maximum, never raising the dead) and plain damage (ignored
// while invulnerable or dead).
class PlayerHealthStandIn : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "PlayerHealthStandIn";

    int32_t maxHealth = 100;
    float currentHealth = 100.0f;
    float maxArmor = 0.0f;
    float currentArmor = 0.0f;
    bool isImmortal = false;

    bool isDead() const { return currentHealth <= 0.0f; }
    void ResetHealth() { currentHealth = static_cast<float>(maxHealth); }
    void AddHealth(int32_t amount) {
        if (!isDead()) {
            currentHealth =
                std::min(currentHealth + static_cast<float>(amount), static_cast<float>(maxHealth));
        }
    }
    void TakeDamage(float value) {
        if (!isImmortal && !isDead()) {
            currentHealth = std::max(currentHealth - value, 0.0f);
        }
    }
};

} // namespace game
