/*
 * Follows the knob of a FirePad through a scripted press, drag and release, and through direct
 * calls of ResetData. The knob serves as both fireCtrl and startTrans, so the pad has to remember
 * the home position from before the knob moves. Input source, settings and the automatic fire flag
 * are static and shared between tests, so they are put back after use.
 */
#include "ui/battle/pads/FirePad.h"

#include "data/input/FPSInputData.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

using namespace engine;
using namespace game;

namespace {

// A fire knob whose home is (700, 200) on a pad over the right half of a 1000 x 500 screen.
class FirePadTest : public engine::test::WidgetTest {
protected:
    Ref<FirePad> pad;
    Ref<RectTransform> knob;
    HeadlessDriver driver;

    void SetUp() override {
        WidgetTest::SetUp();
        FPSInputData::ResetData(FPSInputSettings{1, 1, 1, false, false});
        Ref<RectTransform> root = MakeCanvas("Overlay")->rectTransform();
        Ref<Image> area = MakeImage("FirePad", root, {500, 0, 500, 500});
        // The place is relative to the pad, which starts at x = 500, so the knob's home on the
        // screen is (500 + 200, 0 + 200).
        Ref<Image> ctrl = MakeImage("FireCtrl", area->rectTransform(), {200, 200, 10, 10});
        ctrl->raycastTarget = false;
        knob = ctrl->rectTransform();
        area->owner().SetActive(false);
        pad = area->owner().AddComponent<FirePad>();
        pad->fireCtrl = knob;
        pad->startTrans = knob;
        area->owner().SetActive(true);
    }
    void TearDown() override {
        Input::SetSource(nullptr);
        FPSInputData::ResetData(FPSInputSettings{});
        WidgetTest::TearDown();
    }
};

TEST_F(FirePadTest, TheKnobJumpsUnderTheFingerFollowsWholePixelsUpToFiftyAndGoesHome) {
    Input::SetSource(ScriptedInput::Parse("0 down 0 800 300\n0.05 move 0 830.7 100\n0.3 up 0 830.7 100\n",
                                          "fire knob script"));
    driver.RunFrames(1);
    EXPECT_EQ(knob->position(), Vector3(800, 300, 0));
    driver.RunUntil([this] { return knob->position().x != 800.0f; }, 10);
    // The x offset 830.7 - 800 loses its fraction and gives 830. The y offset 100 - 300 = -200 is
    // cut to -50 and gives 250.
    EXPECT_EQ(knob->position(), Vector3(830, 250, 0)) << "30.7 truncated; 200 down clamped to 50";
    driver.RunFrames(20);
    EXPECT_EQ(knob->position(), Vector3(700, 200, 0));
}

TEST_F(FirePadTest, AResetLeavesTheKnobAloneUnderAutomaticFire) {
    knob->SetPosition({760, 260, 0});
    // While this flag is set ResetData must not move the knob; the same call with the flag cleared
    // sends it home.
    FPSInputData::ButtonAutoFireDown = true;
    pad->ResetData();
    EXPECT_EQ(knob->position(), Vector3(760, 260, 0));
    FPSInputData::ButtonAutoFireDown = false;
    pad->ResetData();
    EXPECT_EQ(knob->position(), Vector3(700, 200, 0));
}

} // namespace
