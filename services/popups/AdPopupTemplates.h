#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace game {

// The widget trees of the two advertisement pop-ups, registered as templates in the engine's
// resource registry under their template paths (`AdRewardPopupUI::TemplatePath`,
// `AdInterstitialPopupUI::TemplatePath`), from which the opener's pools copy them. Each is a
// full-screen overlay canvas above the game's screens.
class AdPopupTemplates {
public:
    // Draws above every screen canvas.
    static constexpr int32_t SortingOrder = 900;
    // The loading circle's one turn, looped (seconds).
    static constexpr float LoadingClipSeconds = 1.0f;

    // Registers both builders (again after Resources::ClearRegistry).
    static void Register();

    // Root: canvas, a see-through full-screen image with the root button, the pop-up;
    // child "Loading": the loading image with its animation.
    static engine::Ref<engine::GameObject> BuildAdRewardPopup();
    // Root: canvas and the pop-up; child "Root" (uiRoot): a dimming full-screen image that takes
    // the taps; under it "Loading": the loading image with its animation.
    static engine::Ref<engine::GameObject> BuildAdInterstitialPopup();
};

} // namespace game
