#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/core/Behaviour.h"

namespace game {

// On the claw arms: forwards their damage-window animation events to the claw weapon, which has
// no state machine of its own. The actions are cleared when the component is disabled.
class FPSZombieArm : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FPSZombieArm";

    std::function<void()> enableDamage;
    std::function<void()> disableDamage;

    void EnableDamage() {
        if (enableDamage) {
            enableDamage();
        }
    }
    void DisableDamage() {
        if (disableDamage) {
            disableDamage();
        }
    }
    void OnDisable() override {
        enableDamage = nullptr;
        disableDamage = nullptr;
    }

    // The two events ("EnableDamage", "DisableDamage"), once per run.
    static void RegisterAnimationEvents();
};

} // namespace game
