#pragma once

#include <string_view>

#include "weapons/firearm/BurstFire.h"
#include "weapons/firearm/FPSShooterWeapon.h"

namespace game {

// A rifle with a switchable three-round burst: the special-action button toggles burst mode; in
// it each trigger pull fires round 1 at once and rounds 2 and 3 each `threeAmmoFireTime` later
// (each a full shot: an empty clip turns it into a reload request), with the burst sound once.
// Both the single-shot and the burst interval keep the fire-rate upgrades and buffs.
class FPSShooterWeaponMultipleShot : public FPSShooterWeapon {
public:
    static constexpr std::string_view typeName = "FPSShooterWeaponMultipleShot";

    engine::Ref<engine::AudioClip> multfireClip; // the sound of a whole burst

    void UpdateData(FPSShooterWeaponType weapon, const std::string& killerName) override;
    void UpdateShotSpeed(bool updateParam) override;
    bool IsThreeAmmoShot() const { return times.IsBurst() && canThreeAmmoMode; }
    void SetThreeAmmoShot(bool value);
    bool CanAttack() const override { return !isReload && IsAiming() && IsValidShotTime(); }
    bool IsAction() const override { return false; } // the toggle is instant
    bool OnSpecial() const override { return IsThreeAmmoShot(); }
    void WeaponShoot() override;
    void DoAction() override;

    void Update() override;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple_cat(FPSShooterWeapon::Fields(),
                              std::tuple{Field<&FPSShooterWeaponMultipleShot::multfireClip>("multfireClip")});
    }

protected:
    void ShotEffect(const engine::Vector3& aimPosition) override;

private:
    BurstFireTimes times{0.3f, 0.3f};
    BurstSequence burst{0.1f};
};

} // namespace game
