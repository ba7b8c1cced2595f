#pragma once

#include "core/framework/singletons/PersistentSingleton.h"
#include "platform/engine/core/GameObject.h"
#include "platform/kit/damage/DamageInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// Stand-in for the player rig's health until the character kit lands: health that changes
// only while the battle runs, a dead test, a receive-damage event raised on every hit (also
// when dead or immortal; listeners in the order added, a listener added during a hit first
// hears the next one) and a reset to a new maximum. A hit allocates nothing.
class PlayerHealthStandIn {
public:
    using Listener = std::function<void(const kit::DamageInfo&)>;

    float currentHealth = 100.0f;
    float maxHealth = 100.0f;
    bool isImmortal = false;

    bool isDead() const { return dead; }
    void ResetHealth(float max);
    void TakeDamage(const kit::DamageInfo& damage);
    void AddDamageListener(Listener listener) {
        listeners.push_back(std::make_shared<Listener>(std::move(listener)));
    }
    void RemoveAllDamageListeners() { listeners.clear(); }

private:
    bool dead = false;
    std::vector<std::shared_ptr<Listener>> listeners; // shared: a hit holds its listener without a copy
};

// Stand-in for the player character until the player lands (issue 16). It promises what the
// battle calls: SpawnPlayer makes the player's object (once) and starts a new life at full
// battle health, at a random point of the level's player area when asked to place him, where
// he stands otherwise; SetActive is the battle's switch; SpawnRagdoll counts the deaths shown;
// DisposePlayer removes the player's object. The player does not move or fire.
class FPSPlayerControlStandIn : public PersistentSingleton<FPSPlayerControlStandIn> {
public:
    static constexpr std::string_view typeName = "FPSPlayerControlStandIn";

    PlayerHealthStandIn playerHealthMgr;
    engine::Ref<engine::Transform> playerTrans;
    bool isActive = false;
    int32_t ragdollCount = 0;

    void SpawnPlayer(bool resetData, bool resetPlayerPos);
    void SetActive(bool able) { isActive = able; }
    void SpawnRagdoll() { ++ragdollCount; }
    void DisposePlayer();
};

} // namespace game
