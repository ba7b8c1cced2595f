#pragma once

#include <string_view>

#include "weapons/melee/FPSMeleeWeapon.h"

namespace game {

// The bomb charge of the bomb mode, carried in the melee-type slot. It never attacks: on the
// overlay's plant or defuse button it plays the planting animation, which ends by itself after
// 7 s; the planting progress and the bomb's placement belong to the overlay and the time bomb.
// Listens to the overlay's plant and cancel events for its whole life.
class FPSMeleeC4 : public FPSMeleeWeapon {
public:
    static constexpr std::string_view typeName = "FPSMeleeC4";
    static constexpr float InstallDuration = 7.0f; // s until the planting animation ends

    engine::Ref<engine::AudioClip> installEndClip;
    float installTimeDt = 0.0f; // s since planting began
    bool installAble = false;   // planting runs

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Attack() override {}
    void AttackBegin() override {}
    void AttackEnd() override {}
    void CancelAttack() override {}
    void SwitchWeapon() override;

    // "INPUT_InstallC4", "INPUT_CancelInstallC4"
    void InstallC4();
    void CancelInstallC4();
    // Animation event at the end of planting.
    void InstallC4End();

    static void RegisterAnimationEvents();

    static constexpr auto Fields() {
        return std::tuple_cat(FPSMeleeWeapon::Fields(),
                              std::tuple{engine::Field<&FPSMeleeC4::installEndClip>("installEndClip")});
    }
};

} // namespace game
