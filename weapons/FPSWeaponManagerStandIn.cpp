#include "weapons/FPSWeaponManagerStandIn.h"

#include "battle/player/FPSInputData.h"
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

void FPSWeaponManagerStandIn::ResetData() {
    currentSlot = FPSWeaponEquipState::Equip2MainSlot;
    cooldown = 0.0f;
}

void FPSWeaponManagerStandIn::Update() {
    cooldown -= engine::Time::deltaTime();
    bool firing = FPSInputData::ButtonFireDown && currentSlot == FPSWeaponEquipState::Equip2MainSlot;
    if (firing && cooldown <= 0.0f) {
        cooldown = fireInterval;
        Shoot();
    }
}

void FPSWeaponManagerStandIn::Shoot() {
    if (!shootPoint) {
        return;
    }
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
