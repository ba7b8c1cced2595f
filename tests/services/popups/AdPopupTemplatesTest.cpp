/*
 * Compares the shipped template documents of the two advertisement pop-ups with C++ builders that
 * make the same object trees. Both versions take the same way: they are loaded by path, spawned
 * through the pool, written out as JSON and compared as text. The small helpers assemble the
 * shared parts, and a builder then points the pop-up's fields at its widgets. Two further tests
 * check that those fields in a spawned copy lead to the copy's own widgets. A setting changed in a
 * document must be changed in its builder too, or the comparison fails.
 */
#include "core/framework/pool/PoolManager.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scenedoc/SceneDocument.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "services/popups/AdInterstitialPopupUI.h"
#include "services/popups/AdRewardPopupUI.h"
#include "tests/services/popups/AdPopupFixture.h"

namespace game::testing_fixture {
namespace {

using AdPopupTemplatesTest = AdPopupTest;

// The C++ builders the template documents replaced, kept as the reference the documents must equal.
constexpr float LoadingSize = 120.0f; // canvas units

// Anchors in opposite corners with no extra size make the rectangle exactly as large as its
// parent, whatever the screen size.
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
        rect->SetParent(parent->transform(), false);
    }
    return object;
}

// The stretching comes after Widget has set the parent, which is the rectangle the anchors refer
// to.
engine::Ref<engine::GameObject> FullScreen(std::string name, const engine::Ref<engine::GameObject>& parent) {
    engine::Ref<engine::GameObject> object = Widget(std::move(name), parent);
    Stretch(*engine::RectTransform::Of(object));
    return object;
}

engine::Ref<engine::GameObject> OverlayRoot(std::string name) {
    engine::Ref<engine::GameObject> root = FullScreen(std::move(name), nullptr);
    engine::Ref<engine::Canvas> canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    // The reward pop-up's wiring test expects the same 900, so the two numbers have to change
    // together.
    canvas->sortingOrder = 900;
    return root;
}

// The centred loading circle: its image and its looping clip.
engine::Ref<engine::GameObject> LoadingCircle(const engine::Ref<engine::GameObject>& parent) {
    engine::Ref<engine::GameObject> object = Widget("Loading", parent);
    engine::RectTransform::Of(object)->SetSizeDelta(engine::Vector2(LoadingSize, LoadingSize));
    // The circle takes no taps, so in the reward pop-up they reach the cover behind it, which is
    // the button's graphic.
    object->AddComponent<engine::Image>()->raycastTarget = false;
    engine::AnimationClip clip;
    // Both pop-ups get their clip under this name, while the interstitial looks it up through its
    // own LoadingClip constant; the two constants must therefore hold the same text.
    clip.name = AdRewardPopupUI::LoadingClip;
    clip.length = 1.0f;
    clip.wrapMode = engine::WrapMode::Loop;
    object->AddComponent<engine::Animation>()->AddClip(clip);
    return object;
}

// A centred line of text at height `y`, filled in by the pop-up.
engine::Ref<engine::Text> Line(std::string name, const engine::Ref<engine::GameObject>& parent, float y,
                               engine::Vector2 size, int32_t fontSize, engine::Color color) {
    engine::Ref<engine::GameObject> object = Widget(std::move(name), parent);
    engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(object);
    rect->SetSizeDelta(size);
    // Heights count from the parent's centre, so the title at 140 and the note at -140 lie on
    // either side of the loading circle, which reaches 60 units each way.
    rect->SetLocalPosition(engine::Vector3(0.0f, y, 0.0f));
    engine::Ref<engine::Text> text = object->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = color;
    text->raycastTarget = false;
    return text;
}

engine::Ref<engine::GameObject> BuildAdRewardPopup() {
    engine::Ref<engine::GameObject> root = OverlayRoot("GlobalAdRewardPrefab");
    engine::Ref<engine::Image> cover = root->AddComponent<engine::Image>();
    cover->color = engine::Color(0.04f, 0.05f, 0.07f, 0.94f); // the advertisement's screen; takes the taps
    engine::Ref<engine::Button> button = root->AddComponent<engine::Button>();
    button->targetGraphic = cover;
    engine::Ref<engine::GameObject> loading = LoadingCircle(root);
    // Set here and not in LoadingCircle, because the interstitial's circle has no sprite in its
    // template.
    loading->GetComponent<engine::Image>()->sprite =
        engine::Resources::Load<engine::Sprite>("UI/Common/Loading");
    engine::Ref<AdRewardPopupUI> popup = root->AddComponent<AdRewardPopupUI>();
    // These references are what the document has to reproduce. They point into the tree being
    // built, and spawning has to turn them into references within the copy.
    popup->rootBtn = button;
    popup->loadingAni = loading->GetComponent<engine::Animation>();
    popup->loadingImg = loading->GetComponent<engine::Image>();
    popup->titleTxt = Line("Title", root, 140.0f, engine::Vector2(800.0f, 70.0f), 48,
                           engine::Color(1.0f, 0.78f, 0.2f, 1.0f));
    popup->titleTxt->fontStyle = engine::FontStyle::Bold;
    popup->noteTxt = Line("Note", root, -140.0f, engine::Vector2(900.0f, 50.0f), 28,
                          engine::Color(0.92f, 0.93f, 0.95f, 1.0f));
    return root;
}

engine::Ref<engine::GameObject> BuildAdInterstitialPopup() {
    engine::Ref<engine::GameObject> root = OverlayRoot("GlobalInterAdPrefab");
    engine::Ref<engine::GameObject> visible = FullScreen("Root", root);
    visible->AddComponent<engine::Image>()->color = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
    visible->SetActive(false); // shown only while a paused run is open
    engine::Ref<engine::GameObject> loading = LoadingCircle(visible);
    // The component sits on the outer root and not on the child it hides, so the pop-up's own
    // object stays active while nothing is visible. The loading circle lies under that child and
    // disappears with it.
    engine::Ref<AdInterstitialPopupUI> popup = root->AddComponent<AdInterstitialPopupUI>();
    popup->uiRoot = visible;
    popup->loadAni = loading->GetComponent<engine::Animation>();
    return root;
}

// The object format of a pooled copy of the template at `path`.
nlohmann::json SpawnedForm(const std::string& path) {
    engine::Ref<engine::GameObject> copy =
        PoolManager::SpawnObject(engine::Resources::Load<engine::GameObject>(path));
    return engine::SceneDocument::WriteObject(*copy);
}

TEST_F(AdPopupTemplatesTest, EachTemplateDocumentSpawnsTheTreeItsBuilderMade) {
    const std::pair<const char*, engine::Resources::TemplateBuilder> rows[] = {
        {AdRewardPopupUI::TemplatePath, &BuildAdRewardPopup},
        {AdInterstitialPopupUI::TemplatePath, &BuildAdInterstitialPopup},
    };
    for (const auto& [path, builder] : rows) {
        SCOPED_TRACE(path);
        // The prefix registers the builder under a path of its own; under the plain path it would
        // compete with the document it is compared with.
        const std::string reference = std::string("Reference/") + path;
        engine::Resources::RegisterTemplate(reference, builder);
        const nlohmann::json fromDocument = SpawnedForm(path);
        // The indented form puts each value on its own line, so a failure shows which setting
        // differs.
        EXPECT_EQ(fromDocument.dump(1), SpawnedForm(reference).dump(1));
        // Two trees written as almost nothing would also be equal; the minimum length guards
        // against such an empty match.
        EXPECT_GE(fromDocument.dump().size(), 600u) << "the form holds the settings, not just the names";
    }
}

// Climbs from the widget's own object to the top of the tree, so a widget on the root itself
// counts as inside. Reaching an object without a parent before the root gives false.
bool IsInTree(const engine::Component& widget, const engine::Ref<engine::GameObject>& root) {
    for (engine::Ref<engine::Transform> at = widget.transform(); at; at = at->parent()) {
        if (at->gameObject() == root) {
            return true;
        }
    }
    return false;
}

TEST_F(AdPopupTemplatesTest, ACopyOfTheRewardPopupIsWiredToItsOwnWidgets) {
    engine::Ref<AdRewardPopupUI> popup = Spawn<AdRewardPopupUI>();
    // The widgets have different types, so each is cast to the common base to fit in one list. The
    // button sits on the pop-up's own object and is accepted at the first step; the others are
    // found one level up.
    for (const engine::Component* widget : {static_cast<const engine::Component*>(popup->rootBtn.get()),
                                            static_cast<const engine::Component*>(popup->loadingAni.get()),
                                            static_cast<const engine::Component*>(popup->loadingImg.get()),
                                            static_cast<const engine::Component*>(popup->titleTxt.get()),
                                            static_cast<const engine::Component*>(popup->noteTxt.get())}) {
        // Stops the test here, because the next line dereferences the pointer.
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(IsInTree(*widget, popup->gameObject())) << widget->ToString();
    }
    EXPECT_EQ(popup->GetComponent<engine::Canvas>()->sortingOrder, 900);
    const engine::AnimationState* clip = (*popup->loadingAni)[AdRewardPopupUI::LoadingClip];
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->wrapMode, engine::WrapMode::Loop);
}

TEST_F(AdPopupTemplatesTest, ACopyOfTheInterstitialPopupIsWiredToItsOwnHiddenRoot) {
    engine::Ref<AdInterstitialPopupUI> popup = Spawn<AdInterstitialPopupUI>();
    ASSERT_TRUE(popup->uiRoot);
    ASSERT_TRUE(popup->loadAni);
    // A reference still aimed at the template's root would climb a different tree and fail here,
    // even though it is not null.
    EXPECT_TRUE(IsInTree(popup->uiRoot->transformRef(), popup->gameObject()));
    // The circle must lie under the hidden root, not just somewhere in the copy, or it would show
    // during a run that does not pause.
    EXPECT_TRUE(IsInTree(*popup->loadAni, popup->uiRoot));
    EXPECT_FALSE(popup->uiRoot->activeSelf());
    EXPECT_NE((*popup->loadAni)[AdInterstitialPopupUI::LoadingClip], nullptr);
}

} // namespace
} // namespace game::testing_fixture
