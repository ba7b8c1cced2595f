#pragma once

#include <string_view>

#include "weapons/firearm/FPSShooterWeaponGatling.h"

namespace game {

// The fixed gatling the player mounts in some levels: spins and fires as the carried one, its
// barrels about their forward axis, its mount pitching with the view; it drives no animation
// machines and is always aimed. The manager clamps the look while it is mounted.
class FPSShooterWeaponChangelessGatling : public FPSShooterWeaponGatling {
public:
    static constexpr std::string_view typeName = "FPSShooterWeaponChangelessGatling";

    engine::Ref<engine::Transform> upDownRotateRoot; // pitches with the view

    void UpdateAnimator(const engine::Ref<engine::Animator>& arm) override;
    bool IsAiming() const override { return true; }
    void TriggerAnimator(int32_t) override {}
    void ResetTrigger(int32_t) override {}
    void SetAnimatorParam(int32_t, float) override {}
    void ResetBool(int32_t, bool) override {}

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple_cat(
            FPSShooterWeaponGatling::Fields(),
            std::tuple{Field<&FPSShooterWeaponChangelessGatling::upDownRotateRoot>("upDownRotateRoot")});
    }

protected:
    engine::Vector3 SpinAxis() const override { return engine::Vector3::forward(); }
};

} // namespace game
