#pragma once

#include <string_view>
#include <vector>

#include "weapons/firearm/DualHands.h"
#include "weapons/firearm/FPSShooterWeapon.h"

namespace game {

// Two pistols that fire alternately, starting with the hand the template names (`isLeftFire`):
// the left fires from `muzzleCustomTrans` with `emittShurykenParticle`, the right from
// `rMuzzleTrans` with `rEmittShurykenParticle`; "IsLeftFire" tells the animations which hand.
class FPSShooterWeaponDual : public FPSShooterWeapon {
public:
    static constexpr std::string_view typeName = "FPSShooterWeaponDual";

    std::vector<engine::Ref<engine::ParticleSystem>> rEmittShurykenParticle; // under rMuzzleTrans
    engine::Ref<engine::Transform> rMuzzleTrans;
    bool isLeftFire = true; // the hand of the first shot

    void UpdateMuzzle(const engine::Ref<engine::Transform>& trans) override;
    void UpdateParam() override;
    bool IsLeftFire() const { return hands.IsLeftFire(); }

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        using engine::Field;
        using S = FPSShooterWeaponDual;
        return std::tuple_cat(FPSShooterWeapon::Fields(), std::tuple{Field<&S::rMuzzleTrans>("rMuzzleTrans"),
                                                                     Field<&S::isLeftFire>("isLeftFire")});
    }

protected:
    void HandleShot() override;
    void StartEmitters() override;
    void StopEmitters() override;

private:
    void UpdateFireDir(bool left);

    DualHands hands{true};
};

} // namespace game
