#pragma once

#include <string_view>

#include "weapons/firearm/FPSShooterWeapon.h"

namespace game {

// A pump-action gun that loads shell by shell: its reload animation raises
// "OnSingleReloadStart", one "OnSingleReloadEnd" per shell and "OnShotgunReloadEnd"; it may fire
// once shells are going in, which stops the reload with the shells loaded so far.
class FPSShooterWeaponShotgun : public FPSShooterWeapon {
public:
    static constexpr std::string_view typeName = "FPSShooterWeaponShotgun";

    float reloadClipTime = 0.167f;          // seconds per shell
    float reloadClipAnimationTime = 0.167f; // length of the shell clip

    void UpdateData(FPSShooterWeaponType weapon, const std::string& killerName) override;
    void UpdateAnimator(const engine::Ref<engine::Animator>& arm) override;
    void UpdateParam() override;
    bool IsValidShotTime() const override;
    bool CanAttack() const override;
    void ReloadAmmo() override;
    void SwitchWeapon() override;
    bool IsSingleReloading() const { return isSingleReloading; }

    // animation events
    void OnSingleReloadStart() { isSingleReloading = true; }
    void OnSingleReloadEnd();
    void OnShotgunReloadEnd() { isSingleReloading = isReload = false; }

    static constexpr auto Fields() {
        using engine::Field;
        using S = FPSShooterWeaponShotgun;
        return std::tuple_cat(FPSShooterWeapon::Fields(),
                              std::tuple{Field<&S::reloadClipTime>("reloadClipTime"),
                                         Field<&S::reloadClipAnimationTime>("reloadClipAnimationTime")});
    }

protected:
    void Shoot() override;

private:
    bool isSingleReloading = false;
    float shotGunfireTimeDt = 0.0f;
};

} // namespace game
