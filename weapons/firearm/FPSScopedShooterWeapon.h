#pragma once

#include <optional>

#include "weapons/firearm/FPSShooterWeapon.h"
#include "weapons/firearm/SniperScope.h"

namespace game {

// What the two scoped rifles share: the scope's zoom of the world camera (stepped each frame
// while it runs), its overlay, the arm camera hidden while it is open, the battle's open-scope
// flag and sound, and closing it on reload, switch, reset and when put away. Shots name the
// muzzle as their sender.
class FPSScopedShooterWeapon : public FPSShooterWeapon {
public:
    SniperScope::Settings scopeSettings;
    engine::Ref<engine::GameObject> scopeUI;
    engine::Ref<engine::AudioClip> scopeClip;
    engine::Ref<engine::Camera> weaponCamera; // the arm camera

    void SetCameras(const engine::Ref<engine::Camera>& world,
                    const engine::Ref<engine::Camera>& arm) override;
    bool CanAttack() const override;
    void ReloadAmmo() override;
    void SwitchWeapon() override;
    void ResetState() override { CancelScope(); }
    bool IsScopeOpen() const { return scope && scope->IsOpen(); }
    bool IsScopeBusy() const { return scope && scope->IsBusy(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override { CancelScope(); }
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple_cat(
            FPSShooterWeapon::Fields(),
            std::tuple{
                Field<&FPSScopedShooterWeapon::scopeSettings>("scopeSettings"),
                Field<&FPSScopedShooterWeapon::scopeUI>("scopeUI"),
                Field<&FPSScopedShooterWeapon::scopeClip>("scopeClip"),
                Field<&FPSScopedShooterWeapon::weaponCamera, engine::FieldUse::RunTime>("weaponCamera")});
    }

protected:
    engine::Ref<engine::Transform> ShotSender() const override { return shotMuzzleTrans; }
    // Closes an open scope at once (no zoom back).
    virtual void CancelScope();
    // The overlay, cameras, battle flag and sound after the scope opened or closed.
    void ShowScope();
    void ActionEnd(FPSWeaponSpecialType type) {
        if (onActionEnd) {
            onActionEnd(type);
        }
    }

    std::optional<SniperScope> scope;
};

} // namespace game
