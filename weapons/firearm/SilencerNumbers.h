#pragma once

#include <cstdint>

#include "data/enums/FPSWeaponSpecialType.h"
#include "platform/engine/core/FieldList.h"
#include "weapons/firearm/FirearmShotMath.h"

namespace game {

// A silenced firearm's numbers: with the silencer on, projectile damage is scaled by
// `damageScale` (cut towards zero) and the recoil by `shakeScale`.
struct SilencerNumbers {
    float damageScale = 0.9f;
    float shakeScale = 0.8f;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{Field<&SilencerNumbers::damageScale>("damageScale"),
                          Field<&SilencerNumbers::shakeScale>("shakeScale")};
    }

    struct DamageRange {
        int32_t minDamage = 0;
        int32_t maxDamage = 0;
    };
    DamageRange ProjectileDamage(int32_t minDamage, int32_t maxDamage, bool silencerOn) const;
    firearm_math::RecoilKick Recoil(const firearm_math::RecoilKick& kick, bool silencerOn) const;
    // The special-action icon after a toggle: the action that undoes the new state.
    static FPSWeaponSpecialType IconAfterToggle(bool silencerNowOn) {
        return silencerNowOn ? FPSWeaponSpecialType::CancelSilencer : FPSWeaponSpecialType::Silencer;
    }
};

} // namespace game
