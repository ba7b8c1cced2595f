/*
 * Builds the splash and loading screens in code. MakeScreen turns a given object into a canvas
 * with a backdrop, then Widget and Label hang children under it in reference-screen units. The
 * backdrop goes on the root object itself, while the logo and texts are children that switch off
 * raycasts, leaving taps to the backdrop.
 */
#include "flow/screens/GameScreenLayout.h"

#include "flow/screens/LoadingUI.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace game {

namespace {

constexpr int32_t UiLayer = 5;

engine::Ref<engine::RectTransform> Widget(std::string name, const engine::Ref<engine::GameObject>& parent,
                                          engine::Vector2 size, engine::Vector2 position) {
    engine::Ref<engine::RectTransform> rect = engine::RectTransform::Create(std::move(name));
    // Passing false keeps the widget's local values instead of preserving its world pose, so the
    // size and position set next are plain canvas units under the parent.
    rect->SetParent(parent->transform(), false);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    rect->owner().SetLayer(UiLayer);
    return rect;
}

// The object becomes a full-screen overlay canvas scaled from the reference screen, with an
// opaque backdrop that also keeps taps from what lies below.
void MakeScreen(const engine::Ref<engine::GameObject>& object, int32_t sortingOrder) {
    engine::Ref<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
    object->SetLayer(UiLayer);
    engine::Ref<engine::Canvas> canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = sortingOrder;
    engine::Ref<engine::CanvasScaler> scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Sizes in the builders are in these units: on a 2560 x 1440 display both ratios are 2, so the
    // 220-unit logo covers 440 pixels.
    scaler->referenceResolution = engine::Vector2(1280.0f, 720.0f);
    object->AddComponent<engine::Image>()->color = GameScreenLayout::Backdrop;
}

engine::Ref<engine::Text> Label(std::string name, const engine::Ref<engine::GameObject>& parent,
                                engine::Vector2 position, std::string text) {
    // The wide, centred box leaves room for the text to change length without shifting its middle.
    engine::Ref<engine::Text> label =
        Widget(std::move(name), parent, {900.0f, 80.0f}, position)->owner().AddComponent<engine::Text>();
    label->fontSize = GameScreenLayout::TextSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    label->SetText(std::move(text));
    return label;
}

} // namespace

void GameScreenLayout::BuildSplash(const engine::Ref<engine::GameObject>& splash) {
    MakeScreen(splash, SplashSortingOrder);
    // The logo: a cross-hair cut into a square.
    engine::Ref<engine::RectTransform> logo = Widget("Logo", splash, {220.0f, 220.0f}, {0.0f, 70.0f});
    engine::Ref<engine::Image> square = logo->owner().AddComponent<engine::Image>();
    square->color = LogoColor;
    square->raycastTarget = false;
    // One horizontal and one vertical bar, both centred on the logo. At 200 units long inside the
    // 220-unit square, they leave a 10-unit rim at each end.
    const engine::Vector2 bars[] = {{200.0f, 18.0f}, {18.0f, 200.0f}};
    for (const engine::Vector2& bar : bars) {
        engine::Ref<engine::Image> line =
            Widget("Sight", logo->gameObject(), bar, {0.0f, 0.0f})->owner().AddComponent<engine::Image>();
        // Painting the bars in the backdrop's own opaque colour makes them look like gaps in the
        // square.
        line->color = Backdrop;
        line->raycastTarget = false;
    }
    Label("Title", splash, {0.0f, -130.0f}, "FPS");
}

void GameScreenLayout::BuildLoading(const engine::Ref<engine::GameObject>& loading, LoadingUI& screen) {
    MakeScreen(loading, LoadingSortingOrder);
    // Handing the label over here means LoadingUI::Awake need not search the children if it runs
    // later. The text starts empty because LoadingUI writes it when enabled.
    screen.progressUI = Label("ProgressText", loading, {0.0f, 0.0f}, "");
}

} // namespace game
