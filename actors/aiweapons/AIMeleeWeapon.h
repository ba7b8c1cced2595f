#pragma once

#include "data/enums/KillWeaponType.h"
#include "platform/engine/core/FieldList.h"
#include "platform/kit/combat/MeleeAttackObject.h"

namespace game {

// The blade or club of a computer-controlled melee fighter (on its pooled weapon model): a kit
// hit box that stamps its kill weapon into its strikes, so the fighter's kills count under it.
class AIMeleeWeapon : public kit::MeleeAttackObject {
public:
    KillWeaponType killType = KillWeaponType::None; // None: the body's

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&MeleeAttackObject::attackDistance>("attackDistance"),
                          engine::Field<&AIMeleeWeapon::killType>("killType")};
    }

    void Awake() override;
};

} // namespace game
