/*
 * Feeds scripted touches to a CameraFollowTouchPad and watches its two outputs: the static axes of
 * CameraFollowWithCollision for a drag, and the global event INPUT_WatcherSwitchNext for the
 * button. SetUp wires the button while the pad's object is inactive. Play installs a new script as
 * the input source and runs the first frames; the tests then step the driver further to catch the
 * later touches.
 */
#include "ui/battle/pads/CameraFollowTouchPad.h"

#include "core/framework/events/vp_GlobalEvent.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "tests/platform/engine/ui/WidgetFixture.h"
#include "weapons/CameraFollowWithCollision.h"

using namespace engine;
using namespace game;

namespace {

struct SwitchJournal {
    int presses = 0;
    void OnSwitch() { ++presses; }
};

// The spectator pad over the left 800 px of a 1000 x 500 screen, its switch button at the top right.
class CameraFollowTouchPadTest : public engine::test::WidgetTest {
protected:
    Ref<CameraFollowTouchPad> pad;
    HeadlessDriver driver;

    void SetUp() override {
        WidgetTest::SetUp();
        Ref<RectTransform> root = MakeCanvas("BattleFollowUI")->rectTransform();
        Ref<Image> next = MakeImage("SwitchNext", root, {850, 400, 100, 80});
        Ref<Image> area = MakeImage("FollowPad", root, {0, 0, 800, 500});
        area->owner().SetActive(false);
        pad = area->owner().AddComponent<CameraFollowTouchPad>();
        pad->switchNextBtn = next->owner().AddComponent<Button>();
        area->owner().SetActive(true);
    }
    void TearDown() override {
        // The input source is static, so it has to be cleared here or the script would carry over
        // into the next test.
        Input::SetSource(nullptr);
        WidgetTest::TearDown();
    }
    void Play(const std::string& script, int64_t frames) {
        Input::SetSource(ScriptedInput::Parse(script, "spectator script"));
        driver.RunFrames(frames);
    }
};

TEST_F(CameraFollowTouchPadTest, TheDragTurnsTheCameraByRawPixelsAndStopsOnRelease) {
    Play("0 down 0 300 200\n0.05 move 0 310 190\n0.3 up 0 310 190\n", 1);
    // An axis holds the movement of a single frame, so the test stops on the very frame where it
    // turns non-zero. The finger goes 10 px right and 10 px down, and the downward move comes out
    // as +10 on the vertical axis.
    driver.RunUntil([] { return CameraFollowWithCollision::HorizontalAxis != 0.0f; }, 10);
    EXPECT_TRUE(pad->isDragging);
    EXPECT_FLOAT_EQ(CameraFollowWithCollision::HorizontalAxis, 10.0f) << "no speed, no density";
    EXPECT_FLOAT_EQ(CameraFollowWithCollision::VerticalAxis, 10.0f) << "down the screen zooms out";
    driver.RunFrames(1);
    EXPECT_EQ(CameraFollowWithCollision::HorizontalAxis, 0.0f) << "a finger at rest turns nothing";
    driver.RunFrames(20);
    EXPECT_FALSE(pad->isDragging);
    EXPECT_EQ(CameraFollowWithCollision::VerticalAxis, 0.0f);
}

TEST_F(CameraFollowTouchPadTest, TheButtonAsksForTheNextTeamMateOnlyWhileThePadIsOn) {
    SwitchJournal journal;
    vp_GlobalEvent<>::Register("INPUT_WatcherSwitchNext", {&journal, &SwitchJournal::OnSwitch});
    // The button covers x 850 to 950 and y 400 to 480, so this tap hits its middle and misses the
    // pad, which ends at x = 800.
    Play("0 tap 0 900 440\n", 4);
    EXPECT_EQ(journal.presses, 1);
    pad->SetEnabled(false);
    Play("0 tap 0 900 440\n", 4);
    EXPECT_EQ(journal.presses, 1) << "unwired while off";
    // The handler points at the local journal, so it must be unregistered before the journal goes
    // out of scope.
    vp_GlobalEvent<>::Unregister("INPUT_WatcherSwitchNext", {&journal, &SwitchJournal::OnSwitch});
}

} // namespace
