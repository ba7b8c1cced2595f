#pragma once

#include <string_view>

#include "weapons/firearm/FPSShooterWeapon.h"
#include "weapons/firearm/SilencerNumbers.h"

namespace game {

// A firearm whose silencer the special-action button screws on and off (on at first). With it
// on, shots leave from the silencer's muzzle, projectiles deal `damageScale` of their damage,
// the kick is `shakeScale` of the firearm's and the silenced sound plays. The model follows the
// "OnInstallSilencer"/"OnUninstallSilencer" animation events.
class FPSShooterWeaponSilencer : public FPSShooterWeapon {
public:
    static constexpr std::string_view typeName = "FPSShooterWeaponSilencer";

    float installSliencerTime = 1.0f; // seconds
    float uninstallSliencerTime = 1.0f;
    float installSliencerAnimatorTime = 1.0f; // clip lengths
    float uninstallSliencerAnimatorTime = 1.0f;
    engine::Ref<engine::GameObject> sliencerRender;
    SilencerNumbers numbers;
    engine::Ref<engine::Transform> silencerMuzzle;
    engine::Ref<engine::Transform> shotEffFxTrans;
    engine::Ref<engine::AudioClip> silencerFireClip;

    void UpdateParam() override;
    bool IsAiming() const override;
    bool IsAction() const override;
    bool CanAttack() const override;
    bool OnSpecial() const override { return isEquipSliencer; }
    void DoAction() override;
    void SwitchWeapon() override;
    // animation events
    void OnInstallSilencer() { ShowSilencer(true); }
    void OnUninstallSilencer() { ShowSilencer(false); }

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        using engine::Field;
        using S = FPSShooterWeaponSilencer;
        return std::tuple_cat(
            FPSShooterWeapon::Fields(),
            std::tuple{Field<&S::installSliencerTime>("installSliencerTime"),
                       Field<&S::uninstallSliencerTime>("uninstallSliencerTime"),
                       Field<&S::installSliencerAnimatorTime>("installSliencerAnimatorTime"),
                       Field<&S::uninstallSliencerAnimatorTime>("uninstallSliencerAnimatorTime"),
                       Field<&S::sliencerRender>("sliencerRender"), Field<&S::numbers>("numbers"),
                       Field<&S::silencerMuzzle>("silencerMuzzle"),
                       Field<&S::shotEffFxTrans>("shotEffFxTrans"),
                       Field<&S::silencerFireClip>("silencerFireClip")});
    }

protected:
    void SetRecoil() override;
    void ShotEffect(const engine::Vector3& aimPosition) override;
    void ShootEntityBullet(const engine::Vector3& aimPosition) override;

private:
    void UpdateSilencerMuzzle();
    void ShowSilencer(bool shown);
    void ResetSilencerTriggers();

    bool isEquipSliencer = true;
};

} // namespace game
