#pragma once

#include <cstdint>

#include "data/records/RecordJson.h"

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
};

inline void to_json(nlohmann::json& json, const FPSWeaponState& state) {
    json = {{"energy", state.energy}, {"equiped", state.equiped}};
}
inline void from_json(const nlohmann::json& json, FPSWeaponState& state) {
    records::ExpectObject(json, "FPSWeaponState");
    records::ReadField(json, "energy", state.energy);
    records::ReadField(json, "equiped", state.equiped);
}

} // namespace game
