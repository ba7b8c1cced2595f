#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Image.h"

namespace game {

// A full-screen fade on one image: it moves the image's drawn alpha (never its colour) from one
// end to the other in real time, so it runs on while the game is paused. A new fade starts from
// its own end at once, whatever the one before had reached. Idle between fades.
class FadeInOutUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fadeImage;

    static constexpr auto Fields() { return std::tuple{engine::Field<&FadeInOutUI::fadeImage>("fadeImage")}; }

    // Covered at once, then clear after `duration` seconds. `start` is not used.
    void FadeIn(float duration, float start);
    // Clear at once, then covered after `duration` seconds. `start` is not used.
    void FadeOut(float duration, float start);
    // Jumps to the end of the running fade.
    void Complete();
    // The alpha of the image's colour (the fade leaves it alone).
    float GetImgAProgress() const;
    // The drawn alpha the fade has reached.
    float fadeAlpha() const;
    bool isFading() const { return fading; }

    void Awake() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Run(float from, float to, float duration);
    void Show(float alpha);

    float from = 0.0f;
    float to = 0.0f;
    float duration = 0.0f;
    float elapsed = 0.0f;
    bool fading = false;
};

} // namespace game
