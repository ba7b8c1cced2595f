/*
 * Drives one material colour from a timer and a direction flag that LateUpdate advances while the
 * blink is on. Init must supply the material first; until then only `currentColor` changes.
 */
#include "weapons/effects/ImmortalEffect.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/render/Material.h"

namespace game {

void ImmortalEffect::Init(const engine::Ref<engine::Material>& mat) {
    updateMat = mat;
    immortalAble = false;
    Show(defaultColor);
}

void ImmortalEffect::SetImmortal(bool able) {
    immortalDt = 0.0f;
    immortalAble = able;
    fadeIn = false;
    Show(defaultColor);
}

void ImmortalEffect::LateUpdate() {
    if (!immortalAble) {
        return;
    }
    immortalDt += engine::Time::deltaTime();
    if (immortalDt >= immortalDuration) {
        immortalDt = 0.0f;
        // The flip restarts at t = 0 with the colour the last fade ended on, so there is no jump.
        fadeIn = !fadeIn;
    }
    // A duration of zero flips every frame and uses t = 1, avoiding a division by zero.
    const float t = immortalDuration > 0.0f ? immortalDt / immortalDuration : 1.0f;
    Show(fadeIn ? engine::Color::Lerp(defaultColor, balckColor, t)
                : engine::Color::Lerp(balckColor, defaultColor, t));
}

void ImmortalEffect::Show(const engine::Color& color) {
    currentColor = color;
    if (updateMat) {
        updateMat->SetColor(surfaceName, color);
    }
}

} // namespace game
