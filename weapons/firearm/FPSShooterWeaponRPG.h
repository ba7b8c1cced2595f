#pragma once

#include <string_view>

#include "weapons/firearm/FPSShooterWeapon.h"

namespace game {

// The rocket launcher: its rounds are the saved RPGBullet props (at most a clip in hand, the rest
// in reserve), each shot launches one pooled rocket, and the rocket model on the launcher follows
// the "ShowBulletObj"/"HideBulletObj" animation events.
class FPSShooterWeaponRPG : public FPSShooterWeapon {
public:
    static constexpr std::string_view typeName = "FPSShooterWeaponRPG";

    engine::Ref<engine::GameObject> bulletObj; // the rocket on the launcher

    void UpdateAmmo(int32_t currentAmmo) override;
    void SwitchWeapon() override;
    // animation events
    void ShowBulletObj() { ShowRocket(true); }
    void HideBulletObj() { ShowRocket(false); }

    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple_cat(FPSShooterWeapon::Fields(),
                              std::tuple{Field<&FPSShooterWeaponRPG::bulletObj>("bulletObj")});
    }

protected:
    void ShootEntityBullet(const engine::Vector3& aimPosition) override;

private:
    void ShowRocket(bool shown) {
        if (bulletObj) {
            bulletObj->SetActive(shown);
        }
    }
};

} // namespace game
