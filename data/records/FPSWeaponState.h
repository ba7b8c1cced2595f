#pragma once

#include <cstdint>
#include <tuple>

#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The saved progress of one firearm or melee weapon: unlock energy and whether it is the
// equipped weapon of its slot. Kept per weapon in "ZQ_ShotWeaponState" and "ZQ_MeleeWeaponState".
// The slot, unlock and equip rules over all weapons come with the weapons subsystem.
struct FPSWeaponState {
    int32_t energy = 0;
    bool equiped = false;

    void SetEquip(bool value) { equiped = value; }
    void SetEnergy(int32_t value) { energy = value; }
    bool operator==(const FPSWeaponState&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&FPSWeaponState::energy>("energy"),
                          engine::Field<&FPSWeaponState::equiped>("equiped")};
    }
};

} // namespace game
