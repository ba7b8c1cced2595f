/*
 * Offers a fixed gun to one player at a time and shows or hides the seat on a global event.
 * Entering stores the player and closes the seat with enterActive; the same object leaving reopens
 * it and withdraws the offer. Both calls pass the one record that Record builds and keeps.
 */
#include "actors/triggers/TriggerChangelessGatling.h"

#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"

namespace game {

void TriggerChangelessGatling::Awake() {
    // Registered for the seat's whole life: a hidden seat must hear that it may show again.
    vp_GlobalEvent<bool>::Register(EventData::MODE_SetChangelessGatlingActive,
                                   {this, &TriggerChangelessGatling::SetActive});
    listening = true;
}

void TriggerChangelessGatling::OnDestroy() {
    if (listening) {
        // Names the same object and method as Awake did, so the event holds no listener to a
        // destroyed seat.
        vp_GlobalEvent<bool>::Unregister(EventData::MODE_SetChangelessGatlingActive,
                                         {this, &TriggerChangelessGatling::SetActive});
        listening = false;
    }
}

void TriggerChangelessGatling::SetActive(bool able) {
    owner().SetActive(able);
}

const AIDropWeaponData& TriggerChangelessGatling::Record() {
    // Built once, so position and facing are those of the first use, even if the seat moves later.
    if (!dropData) {
        AIDropWeaponData record;
        record.dropID = 0;
        record.shotWeapon = FPSShooterWeaponType::Changeless_Gatling;
        record.currentAmmo = GatlingRounds;
        record.totalAmmo = GatlingRounds;
        // The offset lies on the z axis whatever way the seat faces: a seat at (10, 0, 5) gives
        // (10, 0, 4.4).
        record.pos = transform()->position() - engine::Vector3(0.0f, 0.0f, 0.6f);
        record.rotation = transform()->forward();
        dropData = record;
    }
    return *dropData;
}

void TriggerChangelessGatling::OnTriggerEnter(engine::Collider& other) {
    engine::Ref<engine::GameObject> object = other.gameObject();
    if (!enterActive || !filter.Accepts(*object)) {
        return;
    }
    engine::Ref<FPSWeaponManager> player = object->GetComponent<FPSWeaponManager>();
    if (!player) {
        return;
    }
    // While the seat is taken, another player entering gets no offer and has to enter again once
    // it is free.
    enterActive = false;
    enterPlayer = player;
    enterObject = object;
    player->TriggerChangelessGatling(true, Record());
}

void TriggerChangelessGatling::OnTriggerExit(engine::Collider& other) {
    if (!enterObject || other.gameObject() != enterObject) {
        return;
    }
    enterActive = true;
    enterObject = nullptr;
    // The stored player is cleared before the call, so the seat is already free while the player
    // handles the withdrawal.
    if (engine::Ref<FPSWeaponManager> player = std::exchange(enterPlayer, nullptr)) {
        player->TriggerChangelessGatling(false, Record());
    }
}

} // namespace game
