/*
 * Binds two animation event names to the arm's forwarding methods; the static initialiser runs its
 * lambda on the first call, so later calls register nothing.
 */
#include "weapons/arms/FPSZombieArm.h"

#include "platform/engine/animation/AnimationEventRegistry.h"

namespace game {

void FPSZombieArm::RegisterAnimationEvents() {
    static const bool registered = [] {
        engine::AnimationEventRegistry::Register<FPSZombieArm>("EnableDamage", &FPSZombieArm::EnableDamage);
        engine::AnimationEventRegistry::Register<FPSZombieArm>("DisableDamage", &FPSZombieArm::DisableDamage);
        return true;
    }();
    (void)registered;
}

} // namespace game
