/*
 * FadeIn and FadeOut both go through Run, which stores the two end alphas and switches the
 * component on. Update then adds unscaled frame time and draws the alpha in between, until
 * Complete draws the end value and switches the component off. Complete does nothing unless a fade
 * is running.
 */
#include "core/framework/fades/FadeInOutUI.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"

namespace game {

void FadeInOutUI::Awake() {
    SetEnabled(false);
}

void FadeInOutUI::FadeIn(float fadeDuration, float start) {
    (void)start;
    Run(1.0f, 0.0f, fadeDuration);
}

void FadeInOutUI::FadeOut(float fadeDuration, float start) {
    (void)start;
    Run(0.0f, 1.0f, fadeDuration);
}

void FadeInOutUI::Run(float fromAlpha, float toAlpha, float fadeDuration) {
    if (fadeImage) {
        fadeImage->SetEnabled(true);
    }
    from = fromAlpha;
    to = toAlpha;
    duration = fadeDuration;
    elapsed = 0.0f;
    Show(from);
    fading = true;
    SetEnabled(true);
    // A zero or negative duration reaches its end alpha in this same call instead of on the next
    // Update.
    if (duration <= 0.0f) {
        Complete();
    }
}

void FadeInOutUI::Complete() {
    if (!fading) {
        return;
    }
    Show(to);
    fading = false;
    SetEnabled(false);
}

void FadeInOutUI::Update() {
    if (!fading) {
        SetEnabled(false);
        return;
    }
    elapsed += engine::Time::unscaledDeltaTime();
    if (elapsed >= duration) {
        Complete();
        return;
    }
    // Here elapsed is below duration, so the ratio stays under 1: 0.5 s into a 2 s FadeIn gives
    // 0.25 and an alpha of 0.75.
    Show(engine::Mathf::Lerp(from, to, elapsed / duration));
}

void FadeInOutUI::Show(float alpha) {
    if (fadeImage) {
        fadeImage->SetDrawnAlpha(alpha);
    }
}

float FadeInOutUI::GetImgAProgress() const {
    return fadeImage ? fadeImage->color.a : 0.0f;
}

float FadeInOutUI::fadeAlpha() const {
    return fadeImage ? fadeImage->drawnAlpha() : 0.0f;
}

void FadeInOutUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
