/*
 * Moves a weapon between the two hand transforms when animation events call the switch methods by
 * name; a switch with a missing transform does nothing.
 */
#include "weapons/arms/FPSWeaponSwitchHand.h"

#include "platform/engine/animation/AnimationEventRegistry.h"
#include "platform/engine/math/Quaternion.h"

namespace game {

void FPSWeaponSwitchHand::SwitchToLeft() {
    if (!weaponTrans || !leftHandTrans) {
        return;
    }
    // Keeps the world pose, which stays as it is when there is no offset; otherwise the local
    // position and rotation are replaced below.
    weaponTrans->SetParent(leftHandTrans, true);
    if (offset) {
        weaponTrans->SetLocalPosition(offset->localPos);
        weaponTrans->SetLocalRotation(engine::Quaternion::Euler(offset->localRotate));
    }
}

void FPSWeaponSwitchHand::SwitchToRight() {
    if (weaponTrans && rightHandTrans) {
        weaponTrans->SetParent(rightHandTrans, true);
    }
}

void FPSWeaponSwitchHand::RegisterAnimationEvents() {
    // The static initialiser runs once, so repeated calls do not register the names again.
    static const bool registered = [] {
        using engine::AnimationEventRegistry;
        AnimationEventRegistry::Register<FPSWeaponSwitchHand>("SwitchToLeft",
                                                              &FPSWeaponSwitchHand::SwitchToLeft);
        AnimationEventRegistry::Register<FPSWeaponSwitchHand>("SwitchToRight",
                                                              &FPSWeaponSwitchHand::SwitchToRight);
        return true;
    }();
    (void)registered;
}

} // namespace game
