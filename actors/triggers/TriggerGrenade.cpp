/*
 * Remembers one weapon manager standing at the pick-up: an accepted entry stores it with its
 * object and disarms, and the exit of that same object clears both and arms again.
 */
#include "actors/triggers/TriggerGrenade.h"

#include "platform/engine/physics/Collider.h"

namespace game {

void TriggerGrenade::InitDropWeapon(int32_t id, int32_t weapon, int32_t ammo, int32_t ammoTotal) {
    (void)id, (void)ammo, (void)ammoTotal; // the pick-up keeps only the kind
    throwWeapon = static_cast<FPSThrowWeaponType>(weapon);
    enterActive = true;
}

void TriggerGrenade::ReleaseDropWeapon() {
    enterPlayer = nullptr;
    // With no object stored, a later exit returns early and cannot arm the released pick-up again.
    enterObject = nullptr;
    enterActive = false;
    throwWeapon = FPSThrowWeaponType::None;
}

void TriggerGrenade::OnTriggerEnter(engine::Collider& other) {
    engine::Ref<engine::GameObject> object = other.gameObject();
    if (!enterActive || !filter.Accepts(*object)) {
        return;
    }
    enterPlayer = object->GetComponent<FPSWeaponManager>();
    // An accepted object without a weapon manager leaves the trigger armed for the next one.
    if (enterPlayer) {
        enterObject = object;
        enterActive = false;
    }
}

void TriggerGrenade::OnTriggerExit(engine::Collider& other) {
    if (!enterObject || other.gameObject() != enterObject) {
        return;
    }
    enterActive = true;
    enterPlayer = nullptr;
    enterObject = nullptr;
}

} // namespace game
