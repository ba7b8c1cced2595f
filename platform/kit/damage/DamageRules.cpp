/*
 * Answers two battle questions through replaceable callbacks shared by the whole program; with
 * none installed, battle is active and damage unscaled.
 */
#include "platform/kit/damage/DamageRules.h"

#include <utility>

namespace kit {

namespace {

struct Rules {
    DamageRules::ActiveRule active;
    DamageRules::ScaleRule scale;
};

Rules& Installed() {
    static Rules rules;
    return rules;
}

} // namespace

bool DamageRules::BattleIsActive() {
    const auto& rule = Installed().active;
    return rule ? rule() : true;
}

float DamageRules::GetDamageScale(const DamageInfo& hit) {
    const auto& rule = Installed().scale;
    return rule ? rule(hit) : 1.0f;
}

void DamageRules::SetActiveRule(ActiveRule rule) {
    Installed().active = std::move(rule);
}

void DamageRules::SetScaleRule(ScaleRule rule) {
    Installed().scale = std::move(rule);
}

void DamageRules::Reset() {
    // Also destroys the installed callables, releasing whatever they captured.
    Installed() = Rules{};
}

} // namespace kit
