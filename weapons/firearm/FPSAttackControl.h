#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/core/Behaviour.h"

namespace game {

// The relay on every weapon object through which the weapon manager triggers the weapon. The
// weapon on the same object wires the events when it wakes (so a pooled copy relays to its own
// weapon): `onAttack` leads to a shot or a strike, `onAttackBegin`/`onAttackEnd` to the attack
// phase, `onActiveWeapon`/`onDisableWeapon` show and hide the weapon.
class FPSAttackControl : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FPSAttackControl";

    FPSAttackControl() = default;
    // A copy (a pooled weapon) starts unwired: its own weapon wires it when it wakes.
    FPSAttackControl(const FPSAttackControl& other) : engine::Behaviour(other) {}

    std::function<void()> onAttack;
    std::function<void()> onAttackBegin;
    std::function<void()> onAttackEnd;
    std::function<void()> onActiveWeapon;
    std::function<void()> onDisableWeapon;

    void Attack() { Invoke(onAttack); }
    void AttackBegin() { Invoke(onAttackBegin); }
    void AttackEnd() { Invoke(onAttackEnd); }
    void SetActiveWeapon(bool value) { Invoke(value ? onActiveWeapon : onDisableWeapon); }

private:
    static void Invoke(const std::function<void()>& event) {
        if (event) {
            event();
        }
    }
};

} // namespace game
