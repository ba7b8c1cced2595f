#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "weapons/arms/FPSArm.h"
#include "weapons/arms/FPSArmSwaying.h"
#include "weapons/arms/FPSWeaponEquipOffset.h"

namespace game {

class FPSMeleeWeapon;
class FPSThrowWeapon;

// The first-person arms on the player's weapon camera: spawns the arms of the player's character
// (or of the zombie claw) from the pool under `offsetRoot`, gives each weapon the mounts of its
// kind, applies each weapon's carrier offset and switches the sway. The weapon manager owns one
// and calls everything here; the arms live from one arm change to the next.
class FPSArmController : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FPSArmController";

    engine::Ref<engine::Transform> offsetRoot; // carries the arms; takes each weapon's offset
    engine::Ref<FPSArmSwaying> armSwaying;
    engine::Ref<engine::GameObject> armObj;
    engine::Ref<FPSArm> arm;

    // The arms of the character of the player's side (battle start).
    void CreatePersonArm();
    // The arms of the player's claw (a claw equipped); their damage events reach the two actions.
    void CreateZombieArm(std::function<void()> enabledDamage, std::function<void()> disableDamage);
    void ReleaseCurrentArm();

    void SetRootOffset(const FPSWeaponEquipOffset& offset);
    // Restarts everything under the carrier (after the weapons are rebuilt).
    void TirggerOffsetRoot();
    void SetMeleeWeaponParent(FPSMeleeWeapon& weapon);
    void SetThrowWeaponParent(FPSThrowWeapon& weapon);
    void SetArmSwayingActive(bool able);

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{Field<&FPSArmController::offsetRoot>("offsetRoot"),
                          Field<&FPSArmController::armSwaying>("armSwaying")};
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Keep(engine::Ref<engine::GameObject> spawned, const engine::Vector3& localPosition);
};

} // namespace game
