/*
 * Points the guide hand at a widget and checks how the widget is lifted above the dimmed layer and
 * put back afterwards. Lifting works through a canvas on the target: an existing one is borrowed
 * and later restored, a missing one is added and later removed. The enter button answers true and
 * the back button false, through the callback that Open registers. The hand's size is set on
 * opening, while its position is taken from the target a frame later.
 */
#include "ui/battle/popups/GlobalHandUI.h"

#include "tests/services/popups/AdPopupFixture.h"
#include "ui/battle/FPSUIControl.h"

#include <optional>
#include <string>
#include <vector>

namespace game::testing_fixture {
namespace {

using engine::Canvas;
using engine::GameObject;

// The shipped guide hand through the opener, pointing at a widget of a screen beneath.
class GlobalHandUITest : public AdPopupTest {
protected:
    engine::Ref<GlobalHandUI> Open(FunGuideOpenState type, const engine::Ref<GameObject>& target) {
        FPSUIControl::Instance()->ShowGuideHand(type, target,
                                                [this](bool entered) { results.push_back(entered); });
        for (const auto& hand : engine::Object::FindObjectsOfType<GlobalHandUI>()) {
            // A hand that has gone back to its pool can still be found by type, so the search asks
            // for the one that is out.
            if (IsOut(*hand)) {
                return hand;
            }
        }
        return nullptr;
    }

    // A widget of a screen beneath, on that screen's canvas.
    static engine::Ref<GameObject> Widget(const std::string& name) {
        engine::Ref<GameObject> screen = GameObject::Create("screen");
        // The canvas sits on the screen and not on the widget, so a test decides whether the
        // target has a canvas of its own before the guide opens.
        screen->AddComponent<Canvas>();
        engine::Ref<GameObject> widget = GameObject::Create(name);
        widget->AddComponent<engine::RectTransform>();
        widget->transform()->SetParent(screen->transform(), false);
        return widget;
    }

    std::vector<bool> results;
};

TEST_F(GlobalHandUITest, TheTargetIsDrawnAboveTheGuideAndGetsItsOwnCanvasBackAsItWas) {
    engine::Ref<GameObject> target = Widget("play button");
    engine::Ref<Canvas> own = target->AddComponent<Canvas>();
    // An order unlike the guide's, so that a canvas which is not restored can be told from one
    // that is.
    own->sortingOrder = 7;
    engine::Ref<GlobalHandUI> hand = Open(FunGuideOpenState::Level, target);
    ASSERT_TRUE(hand);
    EXPECT_TRUE(own->overrideSorting);
    EXPECT_EQ(own->sortingOrder, hand->sortOrder);
    // The target's order has to exceed that of the hand's own canvas; otherwise the dimmed layer
    // would cover the widget the player is meant to press.
    EXPECT_GT(hand->sortOrder, hand->GetComponent<Canvas>()->sortingOrder)
        << "above the guide's dimmed layer";

    hand->enterBtn->onClick.Invoke();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(own->overrideSorting);
    EXPECT_EQ(own->sortingOrder, 7);
    // The same component must still be there: removing it and adding a new one would lose whatever
    // else was set on it.
    EXPECT_EQ(target->GetComponent<Canvas>(), own);
    EXPECT_FALSE(IsOut(*hand));
    EXPECT_EQ(screens.closed, std::vector<std::string>{"GlobalHandUI"});
    // A second press after the close must not reach the caller again, so the count of results
    // stays at one.
    hand->enterBtn->onClick.Invoke();
    EXPECT_EQ(results.size(), 1u) << "answered once";
}

TEST_F(GlobalHandUITest, BackingOutAnswersFalseAndTakesTheAddedCanvasAway) {
    engine::Ref<GameObject> target = Widget("sign-in button");
    engine::Ref<GlobalHandUI> hand = Open(FunGuideOpenState::SignIn, target);
    ASSERT_TRUE(hand);
    // The widget came without a canvas, so the one found here was added by the guide, and backing
    // out has to take it away again.
    ASSERT_TRUE(target->GetComponent<Canvas>());
    EXPECT_TRUE(hand->liftedWithAddedCanvas());
    hand->backBtn->onClick.Invoke();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(target->GetComponent<Canvas>());
}

// The hand takes the guide's authored size and is placed a frame late, where the target settled.
TEST_F(GlobalHandUITest, TheHandMeetsATargetThatMovesInItsFirstFrame) {
    engine::Ref<GameObject> target = Widget("weapon button");
    target->transform()->SetPosition({100, 50, 0});
    engine::Ref<GlobalHandUI> hand = Open(FunGuideOpenState::Weapon, target);
    ASSERT_TRUE(hand);
    std::optional<engine::Vector2> size;
    for (const GuideHandData& data : hand->datas) {
        // The first entry for the weapon guide counts, and later ones of the same type are passed
        // over.
        if (data.type == FunGuideOpenState::Weapon && !size) {
            size = data.size;
        }
    }
    ASSERT_TRUE(size) << "the template sizes the weapon guide";
    EXPECT_EQ(hand->handTrans->sizeDelta().x, size->x);
    // The target moves after the opening but before a frame has run. A hand placed during the
    // opening would stay at 100, 50 instead of following to 400, -120.
    target->transform()->SetPosition({400, -120, 0});
    driver.RunFrames(2);
    EXPECT_FLOAT_EQ(hand->handTrans->position().x, 400.0f);
    EXPECT_FLOAT_EQ(hand->handTrans->position().y, -120.0f);
    // Ends the guide, which returns the hand to its pool and undoes the lifting of the target.
    hand->enterBtn->onClick.Invoke();
}

} // namespace
} // namespace game::testing_fixture
