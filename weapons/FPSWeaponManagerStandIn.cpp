/*
 * Keeps the selected weapon slot, forwards weapon offers as a global event and runs one ray-cast
 * gun. Update counts the cooldown down and calls Shoot when the fire flag, the slot and the
 * cooldown all allow it; Shoot then lowers the health of what the ray hits. The slot set by
 * WeaponSwitch therefore also decides whether the gun can fire.
 */
#include "weapons/FPSWeaponManagerStandIn.h"

#include "battle/player/FPSInputData.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/physics/Physics.h"

namespace game {

void FPSWeaponManagerStandIn::WeaponSwitch(FPSWeaponEquipState slot) {
    if (slot == currentSlot) {
        return;
    }
    currentSlot = slot;
    ++switchCount;
}

void FPSWeaponManagerStandIn::TriggerPickUpWeapon(bool isShow, const AIDropWeaponData& data) {
    vp_GlobalEvent<bool, AIDropWeaponData>::Send(EventData::INPUT_UpdateDropWeaponAble, isShow, data);
}

void FPSWeaponManagerStandIn::TriggerChangelessGatling(bool isShow, const AIDropWeaponData& data) {
    // The real manager also remembers the firearm held, to give it back when the player leaves.
    vp_GlobalEvent<bool, AIDropWeaponData>::Send(EventData::INPUT_UpdateDropWeaponAble, isShow, data);
}

void FPSWeaponManagerStandIn::ResetData() {
    currentSlot = FPSWeaponEquipState::Equip2MainSlot;
    cooldown = 0.0f;
}

void FPSWeaponManagerStandIn::Update() {
    cooldown -= engine::Time::deltaTime();
    bool firing = FPSInputData::ButtonFireDown && currentSlot == FPSWeaponEquipState::Equip2MainSlot;
    if (firing && cooldown <= 0.0f) {
        // Time overshot is dropped: with a 0.1 s interval and 0.03 s frames, a shot comes every
        // fourth frame, 0.12 s apart.
        cooldown = fireInterval;
        Shoot();
    }
}

void FPSWeaponManagerStandIn::Shoot() {
    if (!shootPoint) {
        return;
    }
    // Counted before the ray is cast, so a miss counts too.
    ++shotCount;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(shootPoint->position(), shootPoint->forward(), hit, range, hitLayers)) {
        return;
    }
    engine::Ref<ShotTargetStandIn> target = hit.gameObject()->GetComponentInParent<ShotTargetStandIn>();
    if (target && !target->isDead()) {
        target->health -= damage;
    }
}

} // namespace game
