#pragma once

#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Transform.h"
#include "weapons/arms/FPSWeaponEquipOffset.h"

namespace game {

// Moves a weapon model from one hand bone to the other on the weapon's animation events
// ("SwitchToLeft", "SwitchToRight"), keeping its world pose; in the left hand it then takes the
// weapon's authored local pose.
class FPSWeaponSwitchHand : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FPSWeaponSwitchHand";

    engine::Ref<engine::Transform> weaponTrans; // its own transform
    engine::Ref<FPSWeaponEquipOffset> offset;
    engine::Ref<engine::Transform> leftHandTrans;
    engine::Ref<engine::Transform> rightHandTrans;

    void Awake() override { weaponTrans = transform(); }
    void InitHandTrans(const engine::Ref<engine::Transform>& left,
                       const engine::Ref<engine::Transform>& right) {
        leftHandTrans = left;
        rightHandTrans = right;
    }
    void SwitchToLeft();
    void SwitchToRight();

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&FPSWeaponSwitchHand::offset>("offset")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
    // The two events, once per run.
    static void RegisterAnimationEvents();
};

} // namespace game
