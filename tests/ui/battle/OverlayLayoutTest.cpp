// The battle overlay's controls as laid out on the screen: each in its own place, each ring
// showing what it does.
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/WidgetSystem.h"
#include "tests/battle/player/BattleStateReset.h"
#include "ui/battle/InputUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace engine;
using namespace game;

namespace {

// Areas a finger drags over rather than controls, and the pop-up drawn over the rest.
const std::set<std::string> NotControls{"MovementCtrl", "RotationCtrl", "ZombieTryUseUI"};
// Controls that share one place and are never shown together.
const std::set<std::pair<std::string, std::string>> Alternatives{{"BtnPickUpWeapon", "BtnCancelGatling"},
                                                                 {"BtnC4Install", "BtnC4Cancel"},
                                                                 {"InstallSlider", "UninstallSlider"}};
// Rings whose job never changes: each has its own pictogram.
const char* const FixedRings[] = {"BtnJump",   "BtnCrouch", "BtnReload",    "BtnGrenade",
                                  "BtnHealth", "BtnRPG",    "SkillBtn",     "BtnCancelGatling",
                                  "BtnCancel", "BtnPause",  "BtnC4Install", "BtnC4Cancel"};

// A control's upright rectangle, with y growing upwards, so bottom is the smaller value.
struct Placed {
    std::string name;
    float left, bottom, right, top; // screen pixels
};

// The parameter is the screen's width and height, and each test runs once for each size listed at
// the end of the file.
class OverlayLayoutTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    Ref<GameObject> overlay;

    void SetUp() override {
        Runtime::Reset();
        WidgetSystem::Reset();
        // Set before the overlay is instantiated, so that its widgets are laid out for this
        // screen.
        Screen::SetSize(GetParam().first, GetParam().second);
        player_test::UseTemplates();
        overlay = Object::Instantiate(Resources::Load<GameObject>(std::string(InputUI::TemplatePath)));
    }
    void TearDown() override {
        Object::DestroyImmediate(Resources::Load<GameObject>(std::string(InputUI::TemplatePath)));
        Runtime::Reset();
        WidgetSystem::Reset();
    }

    static Placed Place(const std::string& name, const Ref<Transform>& widget) {
        // Corner 0 is the lower left and corner 2 the upper right; these two describe the whole
        // rectangle as long as the widget is not rotated.
        const std::array<Vector3, 4> corners = RectTransform::Of(widget->gameObject())->worldCorners();
        return {name, corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    // Every control of the overlay's top level, and the fire pad inside the look area.
    std::vector<Placed> Controls() const {
        std::vector<Placed> controls;
        const Transform& root = overlay->transformRef();
        // Takes the direct children whether they are shown or not, so controls that start hidden
        // are measured as well.
        for (int i = 0; i < root.childCount(); ++i) {
            Ref<Transform> child = root.GetChild(i);
            if (!NotControls.count(child->gameObject()->name())) {
                controls.push_back(Place(child->gameObject()->name(), child));
            }
        }
        // Added by hand, because its parent RotationCtrl is left out and the loop does not go
        // deeper.
        controls.push_back(Place("FireRect", root.Find("RotationCtrl/FireRect")));
        return controls;
    }
};

TEST_P(OverlayLayoutTest, NoTwoControlsShownTogetherOverlapAndAllLieOnTheScreen) {
    const std::vector<Placed> controls = Controls();
    // Guards against a pass on an overlay that is empty or has lost its controls.
    ASSERT_GE(controls.size(), 20u);
    for (size_t i = 0; i < controls.size(); ++i) {
        const Placed& a = controls[i];
        EXPECT_TRUE(a.left >= 0 && a.bottom >= 0 && a.right <= static_cast<float>(Screen::width()) &&
                    a.top <= static_cast<float>(Screen::height()))
            << a.name << " leaves the screen";
        // Starts after i, so each pair is compared once and no control with itself.
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Placed& b = controls[j];
            // The set stores each pair in one order, while the children may come in the other, so
            // both are looked up.
            if (Alternatives.count({a.name, b.name}) || Alternatives.count({b.name, a.name})) {
                continue;
            }
            // The length shared on each axis, negative when there is a gap. Spans 100 to 200 and
            // 180 to 260 share 200 - 180 = 20; if the second began at 200 the result would be 0,
            // and touching edges are allowed. Both axes must be positive for an overlap, as two
            // buttons in one column share width but no height.
            const float width = std::min(a.right, b.right) - std::max(a.left, b.left);
            const float height = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
            EXPECT_FALSE(width > 0.0f && height > 0.0f) << a.name << " overlaps " << b.name;
        }
    }
}

// The first loop finds rings by their "Button" sprite, so a newly added ring is checked without
// being listed. The second goes through FixedRings and looks at the pixels of each icon.
TEST_P(OverlayLayoutTest, EveryRingShowsAnIconAndEachFixedRingItsOwnDrawnPictogram) {
    const Transform& root = overlay->transformRef();
    for (int i = 0; i < root.childCount(); ++i) {
        Ref<GameObject> control = root.GetChild(i)->gameObject();
        Ref<Image> ring = control->GetComponent<Image>();
        if (!ring || ring->spriteName() != "Button") {
            continue;
        }
        Ref<Transform> icon = control->transformRef().Find("Icon");
        ASSERT_TRUE(icon) << control->name() << " has no icon";
        Ref<Image> picture = icon->gameObject()->GetComponent<Image>();
        EXPECT_TRUE(picture && picture->sprite) << control->name() << "'s icon shows nothing";
    }
    std::map<std::string, std::string> owners;
    for (const char* name : FixedRings) {
        SCOPED_TRACE(name);
        Ref<Transform> icon = root.Find(std::string(name) + "/Icon");
        ASSERT_TRUE(icon);
        const Ref<Sprite>& sprite = icon->gameObject()->GetComponent<Image>()->sprite;
        ASSERT_TRUE(sprite && sprite->picture());
        const SpritePicture& drawn = *sprite->picture();
        int covered = 0;
        // The pixels are four bytes each with alpha last, so this visits bytes 3, 7, 11 and so on
        // and counts the pixels that are not fully transparent.
        for (size_t p = 3; p < drawn.rgba.size(); p += 4) {
            covered += drawn.rgba[p] > 0 ? 1 : 0;
        }
        const int all = drawn.width * drawn.height;
        // For a 64 by 64 icon, all is 4096 and the count must lie above 409 and below 2867.
        // Multiplying by 7 before dividing matters, as 7 / 10 alone is 0 in whole numbers.
        EXPECT_GT(covered, all / 10) << "a shape that can be seen";
        EXPECT_LT(covered, all * 7 / 10) << "a shape, not a blot";
        // emplace leaves an existing entry alone, so when two rings use one sprite name, fresh is
        // false and owner still gives the first ring for the message.
        const auto [owner, fresh] = owners.emplace(sprite->name(), name);
        EXPECT_TRUE(fresh) << "the same icon as " << owner->second;
    }
}

// Names each run after its size, such as "1280x720"; test names may hold letters, digits and
// underscores, so the x joins the two numbers.
INSTANTIATE_TEST_SUITE_P(ReferenceAndLargerScreens, OverlayLayoutTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1600, 900}), [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

} // namespace
