#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Color.h"

namespace game {

class LoadingUI;

// The widgets of the screens the game builds itself, laid out on the 1280 x 720 reference
// screen: the splash's backdrop, logo and title, and the loading screen's backdrop and its one
// text. Each screen is an overlay canvas of its own.
class GameScreenLayout {
public:
    static constexpr int32_t SplashSortingOrder = 0;
    static constexpr int32_t LoadingSortingOrder = 500; // above the menu and the battle screens
    static constexpr int32_t TextSize = 40;             // canvas units
    static constexpr engine::Color Backdrop{0.05f, 0.06f, 0.08f, 1.0f};
    static constexpr engine::Color LogoColor{0.93f, 0.55f, 0.12f, 1.0f};

    static void BuildSplash(const engine::Ref<engine::GameObject>& splash);
    // Gives the loading screen its canvas, its backdrop and its text (its progressUI).
    static void BuildLoading(const engine::Ref<engine::GameObject>& loading, LoadingUI& screen);
};

} // namespace game
