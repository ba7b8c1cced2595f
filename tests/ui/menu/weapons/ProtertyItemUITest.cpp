/*
 * Builds an attribute bar by hand and checks its progress value and drawn width while it glides
 * and when it jumps. Frames have to run for a glide to move, so the tests read the bar between
 * short runs. The width follows the progress at 200 units for a full bar.
 */
#include "ui/menu/weapons/WeaponWidgets.h"

#include "tests/progression/screens/MenuFixture.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

// An attribute bar 200 wide over a running menu (its glide is a routine of the frame loop).
class ProtertyItemUITest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The root has to exist before MakeBar runs, since each bar is attached to it.
        root = engine::GameObject::Create("Bar");
        root->AddComponent<engine::RectTransform>();
        bar = root->AddComponent<ProtertyItemUI>();
        bar->image = MakeBar("Value");
        bar->image2 = MakeBar("Next");
    }
    engine::Ref<engine::Image> MakeBar(const char* name) {
        engine::Ref<engine::GameObject> made = engine::GameObject::Create(name);
        made->AddComponent<engine::RectTransform>()->SetSizeDelta({200.0f, 10.0f});
        made->transform()->SetParent(root->transform(), false);
        return made->AddComponent<engine::Image>();
    }
    float Width(const engine::Ref<engine::Image>& image) const {
        return engine::RectTransform::Of(image->gameObject())->sizeDelta().x;
    }
    // The next level stays at 0.9 in every draw, which is 180 of the 200 units.
    void Draw(float progress, bool anim) {
        bar->UpdateUI(true, WeaponAttributeType::WeaponDamage, progress, 0.9f, "", "42", anim);
    }
    engine::Ref<engine::GameObject> root;
    engine::Ref<ProtertyItemUI> bar;
};

TEST_F(ProtertyItemUITest, TheCurrentBarGlidesAtItsSpeedUpOrDownAndEndsExactlyOnTheValue) {
    Draw(0.5f, true); // from 0 at 2 bar widths a second: a quarter of a second
    EXPECT_TRUE(bar->IsAnimating());
    EXPECT_FLOAT_EQ(Width(bar->image2), 180.0f) << "the next level's bar is drawn at once";
    RunSeconds(0.1);
    // About 0.2 is expected after 0.1 seconds; the wide bounds leave room for frame timing.
    EXPECT_GT(bar->CurrentProgress(), 0.05f);
    EXPECT_LT(bar->CurrentProgress(), 0.5f);
    EXPECT_FLOAT_EQ(Width(bar->image), 200.0f * bar->CurrentProgress());
    RunSeconds(0.3);
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_FLOAT_EQ(bar->CurrentProgress(), 0.5f);

    // From 0.5 down to 0.2 takes 0.15 seconds, so after 0.05 seconds the bar is near 0.4 and still
    // moving.
    Draw(0.2f, true);
    RunSeconds(0.05);
    const float turned = bar->CurrentProgress();
    EXPECT_LT(turned, 0.5f);
    EXPECT_GT(turned, 0.2f);
    Draw(0.45f, true); // a new value mid-glide turns it round from where it stands
    // From about 0.4 the new value is some 0.025 seconds away. Had the old glide gone on, the bar
    // would now stand below where it turned.
    RunSeconds(0.05);
    EXPECT_GT(bar->CurrentProgress(), turned);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(bar->CurrentProgress(), 0.45f);
    EXPECT_FLOAT_EQ(Width(bar->image), 90.0f);
}

TEST_F(ProtertyItemUITest, WithoutAnimationTheBarJumpsToTheValue) {
    Draw(0.75f, false);
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_FLOAT_EQ(bar->CurrentProgress(), 0.75f);
    EXPECT_FLOAT_EQ(Width(bar->image), 150.0f);
}

} // namespace
} // namespace game::testing_boot
