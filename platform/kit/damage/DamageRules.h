#pragma once

#include <functional>

#include "platform/kit/damage/DamageInfo.h"

namespace kit {

// The battle's rules the kit's health and body parts ask: whether damage counts now, and the
// factor a body part applies to a hit. The game installs its rules at start; until then (and
// in kit tests that do not set them) damage always counts and the factor is 1.
class DamageRules {
public:
    using ActiveRule = std::function<bool()>;
    using ScaleRule = std::function<float(const DamageInfo& hit)>;

    static bool BattleIsActive();
    // The factor for a hit whose reaction id is already the receiving part's.
    static float GetDamageScale(const DamageInfo& hit);

    static void SetActiveRule(ActiveRule rule);
    static void SetScaleRule(ScaleRule rule);
    // Back to the defaults (tests).
    static void Reset();
};

} // namespace kit
