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
class FPSShooterWeapon;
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
    // Equipping a claw: its claw arms, whose damage events open and close the claw's damage
    // window, and the claw carried under them (keeping its local pose). The caller then hands
    // the claw `arm->armAnimator`.
    void WearClawArm(FPSMeleeWeapon& claw);
    void ReleaseCurrentArm();

    void SetRootOffset(const FPSWeaponEquipOffset& offset);
    // The weapon just equipped takes its authored pose: the carrier its offset, the weapon its
    // own local pose, and the sway starts again from there. A weapon without an offset keeps its
    // pose and leaves the sway as it is; answers whether it had one.
    bool AlignWeapon(engine::GameObject& weapon);
    // Restarts everything under the carrier (after the weapons are rebuilt).
    void TirggerOffsetRoot();
    // Each weapon goes under its kind's mount: independent of the hand or in the right hand.
    void SetShootWeaponParent(FPSShooterWeapon& weapon);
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
