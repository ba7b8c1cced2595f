#pragma once

#include "actors/AIDropWeaponData.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

#include <cstdint>
#include <string_view>

namespace game {

// What a stand-in shot can hurt: health that a hit lowers and that ends at 0 (dead).
class ShotTargetStandIn : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "ShotTargetStandIn";

    float health = 100.0f;
    bool isDead() const { return health <= 0.0f; }
};

// Stand-in for the weapon manager on the player rig until the firearms land: the current slot
// (a switch to the current slot does nothing), the reloads asked for, and one plain gun: while
// the fire flag is held it shoots every `fireInterval` seconds of scaled time a ray of `range`
// from the shoot point along its forward on `hitLayers`, taking `damage` off a ShotTargetStandIn
// on the object hit (or its parents).
class FPSWeaponManagerStandIn : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FPSWeaponManagerStandIn";

    engine::Ref<engine::Transform> shootPoint;
    FPSWeaponEquipState currentSlot = FPSWeaponEquipState::Equip2MainSlot;
    int32_t switchCount = 0;
    int32_t reloadCount = 0;
    int32_t shotCount = 0;
    float fireInterval = 0.1f;
    float damage = 25.0f;
    float range = 100.0f;
    int32_t hitLayers = 1;

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        using S = FPSWeaponManagerStandIn;
        return std::tuple{engine::Field<&S::shootPoint>("shootPoint"),
                          engine::Field<&S::fireInterval>("fireInterval"),
                          engine::Field<&S::damage>("damage"), engine::Field<&S::range>("range"),
                          engine::Field<&S::hitLayers>("hitLayers")};
    }

    void WeaponSwitch(FPSWeaponEquipState slot);
    void WeaponReload() { ++reloadCount; }
    // ammunition: a refill from a prop (granted: from an advertisement), or a switch away from a dry gun
    int32_t refillCount = 0;
    void AddWeaponAmmo(bool granted) {
        (void)granted;
        ++refillCount;
    }
    void CheckAmmoAndSwitchWeapon() { WeaponSwitch(FPSWeaponEquipState::Equip2MeleeSlot); }
    void ResetData();
    // pick-ups: a ground weapon or the fixed gatling offered (true) or withdrawn (false); each
    // tells the overlay through "INPUT_UpdateDropWeaponAble" (isShow, the weapon's record)
    void TriggerPickUpWeapon(bool isShow, const AIDropWeaponData& data);
    void TriggerChangelessGatling(bool isShow, const AIDropWeaponData& data);

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void Shoot();
    float cooldown = 0.0f;
};

} // namespace game
