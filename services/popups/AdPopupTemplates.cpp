/*
 * Builds the object trees of the two advertisement pop-ups in code and hands the builder functions
 * to the resource registry by path. Both trees grow from the same helpers: a bare widget,
 * stretched to its parent, becomes an overlay canvas, and a loading circle goes under it. A
 * builder adds the pop-up component once the parts it links to exist, then sets those links by
 * hand.
 */
#include "services/popups/AdPopupTemplates.h"

#include "platform/engine/animation/Animation.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "services/popups/AdInterstitialPopupUI.h"
#include "services/popups/AdRewardPopupUI.h"

#include <string>

namespace game {

namespace {

// Used for both width and height, so the circle's image is not distorted.
constexpr float LoadingSize = 120.0f; // canvas units

// Anchors on the parent's opposite corners with no extra size make the rect follow the parent at
// any resolution: a parent 1920 wide gives 1920 + 0.
void Stretch(engine::RectTransform& rect) {
    rect.SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 1.0f));
    rect.SetSizeDelta(engine::Vector2(0.0f, 0.0f));
}

// A widget object under `parent` (none: a root). It is held through its object: while a template
// is built nothing else owns a part until it has a parent.
engine::Ref<engine::GameObject> Widget(std::string name, const engine::Ref<engine::GameObject>& parent) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create(std::move(name));
    engine::Ref<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
    if (parent) {
        // With false the local layout values are kept as they are, not recomputed to hold a world
        // position.
        rect->SetParent(parent->transform(), false);
    }
    return object;
}

engine::Ref<engine::GameObject> FullScreen(std::string name, const engine::Ref<engine::GameObject>& parent) {
    engine::Ref<engine::GameObject> object = Widget(std::move(name), parent);
    Stretch(*engine::RectTransform::Of(object));
    return object;
}

// Both pop-ups get the same sorting order, so neither is placed above the other by it.
engine::Ref<engine::GameObject> OverlayRoot(std::string name) {
    engine::Ref<engine::GameObject> root = FullScreen(std::move(name), nullptr);
    engine::Ref<engine::Canvas> canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = AdPopupTemplates::SortingOrder;
    return root;
}

// The centred loading circle: its image and its looping clip.
engine::Ref<engine::GameObject> LoadingCircle(const engine::Ref<engine::GameObject>& parent) {
    engine::Ref<engine::GameObject> object = Widget("Loading", parent);
    engine::RectTransform::Of(object)->SetSizeDelta(engine::Vector2(LoadingSize, LoadingSize));
    // The circle must not catch taps, so they reach the full-screen image behind it, which in the
    // reward pop-up belongs to the button.
    object->AddComponent<engine::Image>()->raycastTarget = false;
    engine::AnimationClip clip;
    // Both pop-ups share this clip, although the name comes from the reward one. It works because
    // the interstitial's LoadingClip holds the same text; change the two together, or one of them
    // asks for a clip that is not there.
    clip.name = AdRewardPopupUI::LoadingClip;
    clip.length = AdPopupTemplates::LoadingClipSeconds;
    // The wait has no fixed length, so the clip repeats until the pop-up stops it.
    clip.wrapMode = engine::WrapMode::Loop;
    object->AddComponent<engine::Animation>()->AddClip(clip);
    return object;
}

} // namespace

void AdPopupTemplates::Register() {
    engine::Resources::RegisterTemplate(AdRewardPopupUI::TemplatePath, &BuildAdRewardPopup);
    engine::Resources::RegisterTemplate(AdInterstitialPopupUI::TemplatePath, &BuildAdInterstitialPopup);
}

// No text widgets are built here, so titleTxt and noteTxt stay empty and ShowWords passes over
// them.
engine::Ref<engine::GameObject> AdPopupTemplates::BuildAdRewardPopup() {
    engine::Ref<engine::GameObject> root = OverlayRoot("GlobalAdRewardPrefab");
    engine::Ref<engine::Image> cover = root->AddComponent<engine::Image>();
    cover->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f); // takes the taps, shows nothing
    engine::Ref<engine::Button> button = root->AddComponent<engine::Button>();
    button->targetGraphic = cover;
    engine::Ref<engine::GameObject> loading = LoadingCircle(root);
    engine::Ref<AdRewardPopupUI> popup = root->AddComponent<AdRewardPopupUI>();
    popup->rootBtn = button;
    popup->loadingAni = loading->GetComponent<engine::Animation>();
    popup->loadingImg = loading->GetComponent<engine::Image>();
    return root;
}

engine::Ref<engine::GameObject> AdPopupTemplates::BuildAdInterstitialPopup() {
    engine::Ref<engine::GameObject> root = OverlayRoot("GlobalInterAdPrefab");
    // The visible part is a child, not the root itself, because the pop-up component on the root
    // must stay active to run its coroutines while nothing is shown.
    engine::Ref<engine::GameObject> visible = FullScreen("Root", root);
    visible->AddComponent<engine::Image>()->color = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
    visible->SetActive(false); // shown only while a paused run is open
    // Placed under the dimming image, so switching uiRoot on or off takes the circle with it.
    engine::Ref<engine::GameObject> loading = LoadingCircle(visible);
    engine::Ref<AdInterstitialPopupUI> popup = root->AddComponent<AdInterstitialPopupUI>();
    popup->uiRoot = visible;
    popup->loadAni = loading->GetComponent<engine::Animation>();
    return root;
}

} // namespace game
