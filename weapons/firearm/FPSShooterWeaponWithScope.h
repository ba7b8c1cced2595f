#pragma once

#include <functional>
#include <string_view>

#include "weapons/firearm/FPSScopedShooterWeapon.h"

namespace game {

// A rifle whose 2x scope the special-action button opens and closes; the crosshair hides while
// it is open, and the button's icon shows the action that undoes the scope's state.
class FPSShooterWeaponWithScope : public FPSScopedShooterWeapon {
public:
    static constexpr std::string_view typeName = "FPSShooterWeaponWithScope";

    // Shows or hides the crosshair (the manager's sight); none: nothing to hide.
    std::function<void(bool shown)> showAimPoint;

    bool IsAction() const override { return IsScopeBusy() || isReload; }
    void DoAction() override;

protected:
    void CancelScope() override;
};

} // namespace game
