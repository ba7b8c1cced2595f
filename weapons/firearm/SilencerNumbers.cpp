/*
 * Scales a shot's damage range and recoil kick when the silencer is on, and passes them through at
 * scale 1 otherwise.
 */
#include "weapons/firearm/SilencerNumbers.h"

namespace game {

SilencerNumbers::DamageRange SilencerNumbers::ProjectileDamage(int32_t minDamage, int32_t maxDamage,
                                                               bool silencerOn) const {
    float scale = silencerOn ? damageScale : 1.0f;
    // The cast drops the fraction: at 0.9, a range of 25 to 33 becomes 22 to 29.
    return {static_cast<int32_t>(scale * static_cast<float>(minDamage)),
            static_cast<int32_t>(scale * static_cast<float>(maxDamage))};
}

firearm_math::RecoilKick SilencerNumbers::Recoil(const firearm_math::RecoilKick& kick,
                                                 bool silencerOn) const {
    float scale = silencerOn ? shakeScale : 1.0f;
    return {kick.horizontal * scale, kick.vertical * scale};
}

} // namespace game
