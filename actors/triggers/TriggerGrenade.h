#pragma once

#include <tuple>

#include "actors/triggers/TriggerFilter.h"
#include "data/enums/FPSThrowWeaponType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "weapons/FPSWeaponManager.h"

namespace game {

// A grenade lying in a level: it notes the player who walks in (and disarms) until he walks out
// again (only the object that was let in counts). It grants nothing by itself; the level's wiring
// arms it (InitDropWeapon, ResetActive) and takes it away (ReleaseDropWeapon).
class TriggerGrenade : public FilteredTrigger {
public:
    bool enterActive = false;
    engine::Ref<FPSWeaponManager> enterPlayer;
    FPSThrowWeaponType throwWeapon = FPSThrowWeaponType::None;

    void InitDropWeapon(int32_t id, int32_t weapon, int32_t ammo, int32_t ammoTotal);
    void ResetActive() { enterActive = true; }
    void ReleaseDropWeapon();
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static constexpr auto Fields() {
        return std::tuple_cat(FilterFields(),
                              std::tuple{engine::Field<&TriggerGrenade::throwWeapon>("throwWeapon")});
    }

private:
    engine::Ref<engine::GameObject> enterObject;
};

} // namespace game
