/*
 * Puts a joystick, a look pad and a left fire button on one canvas and plays scripted fingers over
 * them. The pads report through their own fields and through the static state in FPSInputData and
 * BattleData::Player, which the tests read between frames. SetUp and TearDown both reset that
 * shared state, since a held button or a changed setting would otherwise reach the next test.
 * Frame counts are chosen so that a check falls between two steps of the script.
 */
#include "data/input/FPSInputData.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "tests/battle/player/BattleStateReset.h"
#include "tests/platform/engine/ui/WidgetFixture.h"
#include "ui/battle/pads/ButtonHandle.h"
#include "ui/battle/pads/JoystickPad.h"
#include "ui/battle/pads/TouchPad.h"

#include <cmath>
#include <vector>

using namespace engine;
using namespace game;

namespace {

// The three pads of the overlay on a 1000 x 500 screen: the joystick's area on the lower left,
// the look pad on the right half with a 100 x 100 fire button centred at (800, 150), the left
// fire button at (100, 400).
class PadsTest : public engine::test::WidgetTest {
protected:
    Ref<JoystickPad> joystick;
    Ref<TouchPad> look;
    Ref<ButtonHandle> leftFire;

    void SetUp() override {
        WidgetTest::SetUp();
        player_test::ResetBattleState();
        // The tests count on these values: 16 is the look speed, 10 the speed with the scope open,
        // and 70 the percentage applied while firing.
        FPSInputData::ResetData({16.0f, 10.0f, 70.0f, false, false});
        Ref<Canvas> canvas = MakeCanvas("InputUI");
        Ref<RectTransform> root = canvas->rectTransform();

        Ref<Image> joystickArea = MakeImage("MoveArea", root, {0, 0, 400, 300});
        Ref<Image> base = MakeImage("JoystickRoot", joystickArea->rectTransform(), {150, 100, 10, 10});
        // The images drawn inside a pad take no touches, so a press on them goes to the pad's own
        // area.
        base->raycastTarget = false;
        Ref<Image> knob = MakeImage("JoystickCtrl", base->rectTransform(), {0, 0, 10, 10});
        knob->raycastTarget = false;
        joystick = joystickArea->owner().AddComponent<JoystickPad>();
        joystick->joystickRoot = base->rectTransform();
        joystick->joystickCtrl = knob->rectTransform();

        Ref<Image> lookArea = MakeImage("LookPad", root, {500, 0, 500, 500});
        Ref<Image> fire = MakeImage("FireRect", lookArea->rectTransform(), {0, 0, 100, 100});
        fire->rectTransform()->SetPivot({0.5f, 0.5f});
        // Relative to the look area, which starts at x = 500, so the centre is at (800, 150) on
        // the screen and the button covers 750 to 850 by 100 to 200.
        fire->rectTransform()->SetAnchoredPosition({300, 150});
        fire->raycastTarget = false;
        look = lookArea->owner().AddComponent<TouchPad>(); // Awake after the fire area is placed
        look->fireRect = fire;
        look->startTrans = fire->rectTransform();
        look->fireCtrl = fire->rectTransform();
        // Called by hand so that it runs with the three fire fields above already assigned.
        look->Awake();

        leftFire = MakeImage("LeftFire", root, {50, 350, 100, 100})->owner().AddComponent<ButtonHandle>();
    }
    void TearDown() override {
        Input::SetSource(nullptr);
        player_test::ResetBattleState();
        FPSInputData::ResetData(FPSInputSettings{});
        WidgetTest::TearDown();
    }
    void Play(const std::string& script, int64_t frames) {
        Input::SetSource(ScriptedInput::Parse(script, "pads script"));
        driver.RunFrames(frames);
    }
    HeadlessDriver driver;
};

TEST_F(PadsTest, TheJoystickClampsEachAxisAloneAndCentresOnRelease) {
    struct Row {
        const char* name;
        float dx, dy;
        float axisX, axisY;
    };
    // Full deflection is 55 px: 27.5 / 55 = 0.5 and -11 / 55 = -0.2, while 200, 150 and -300 are
    // cut to 1 or -1. The far diagonal gives (1, 1) because the axes are clamped separately and
    // not as one vector of length 1.
    const std::vector<Row> rows = {
        {"half right", 27.5f, 0, 0.5f, 0},
        {"far diagonal", 200, 150, 1, 1},
        {"far left, a little down", -300, -11, -1, -0.2f},
    };
    for (const Row& row : rows) {
        // The offsets count from the point of the press, (100, 100), and not from the drawn base,
        // which sits further right.
        std::string at = std::to_string(100 + row.dx) + " " + std::to_string(100 + row.dy);
        Play("0 down 0 100 100\n0.05 move 0 " + at + "\n0.2 up 0 " + at + "\n", 8);
        EXPECT_NEAR(joystick->horizontalVirtualAxis, row.axisX, 1e-4f) << row.name;
        EXPECT_NEAR(joystick->verticalVirtualAxis, row.axisY, 1e-4f) << row.name;
        // These frames carry the script past the release at 0.2 s, which must bring both axes back
        // to exactly zero before the next row presses again.
        driver.RunFrames(10);
        EXPECT_EQ(joystick->horizontalVirtualAxis, 0.0f) << row.name;
        EXPECT_EQ(joystick->verticalVirtualAxis, 0.0f) << row.name;
    }
}

TEST_F(PadsTest, TheLookDragIsTheFingersMovementOverTheDensityTimesTheLookSpeed) {
    Play("0 down 0 600 300\n0.05 move 0 616 292\n0.3 up 0 616 292\n", 1);
    // The rotation holds one frame's movement and is zero again on the next frame, so the test has
    // to stop on the frame that carries it.
    driver.RunUntil([] { return FPSInputData::RotationXY.x != 0.0f; }, 10);
    EXPECT_TRUE(look->isDragging);
    EXPECT_FALSE(BattleData::Player.IsRightFireDown) << "pressed outside the fire area";
    // 16 px right, 8 px down at speed 16 over the default 160 dpi
    EXPECT_NEAR(FPSInputData::RotationXY.x, 1.6f, 1e-4f);
    EXPECT_NEAR(FPSInputData::RotationXY.y, -0.8f, 1e-4f);
    driver.RunFrames(1);
    EXPECT_EQ(FPSInputData::RotationXY.x, 0.0f) << "a finger at rest turns nothing";
    driver.RunFrames(20);
    EXPECT_FALSE(look->isDragging);
    EXPECT_EQ(FPSInputData::RotationXY.x, 0.0f);
}

TEST_F(PadsTest, LookOutputTakesTheScopeSpeedDefaultDensityAndFiringFactor) {
    struct Row {
        const char* name;
        bool scope, firing;
        float dpi;
        float expectX;
    };
    // A drag of 10 px gives 10 * 16 / 160 = 1.0 when no density is reported, because 160 stands in
    // for 0. At 320 dpi it gives 0.5, with the scope open 0.625, and while firing 1.0 * 0.7 = 0.7.
    const std::vector<Row> rows = {
        {"no density reported", false, false, 0.0f, 10 * 16.0f / 160.0f},
        {"320 dpi", false, false, 320.0f, 10 * 16.0f / 320.0f},
        {"scope open", true, false, 160.0f, 10 * 10.0f / 160.0f},
        {"firing", false, true, 160.0f, 10 * 16.0f / 160.0f * 70.0f * 0.01f},
    };
    for (const Row& row : rows) {
        // Both flags are written for each row, so nothing is left over from the row before.
        BattleData::Player.IsOpenScope = row.scope;
        BattleData::Player.IsLeftFireDown = row.firing;
        EXPECT_NEAR(TouchPad::LookOutput({10, 0}, row.dpi).x, row.expectX, 1e-5f) << row.name;
    }
}

TEST_F(PadsTest, APressInsideTheFireAreaHoldsFireUnlessAutomaticFireIsOn) {
    // The point (790, 160) lies inside the fire button, 10 px left of and 10 px above its centre.
    const std::string press = "0 down 1 790 160\n0.1 up 1 790 160\n";
    Play(press, 2);
    EXPECT_TRUE(BattleData::Player.IsRightFireDown);
    driver.RunFrames(10);
    EXPECT_FALSE(BattleData::Player.IsRightFireDown);

    // Automatic fire needs both arguments to be true: this call turns it on, and the later call
    // with false first turns it off and brings the button back.
    look->UpdateUI(true, true);
    EXPECT_TRUE(FPSInputData::ButtonAutoFireDown);
    EXPECT_FALSE(look->fireRect->owner().activeSelf()) << "the fire button hides under automatic fire";
    // The same press on the same spot must now leave fire alone, even though the finger still
    // lands on the look pad.
    Play(press, 2);
    EXPECT_FALSE(BattleData::Player.IsRightFireDown);
    driver.RunFrames(10);
    look->UpdateUI(false, true);
    EXPECT_FALSE(FPSInputData::ButtonAutoFireDown) << "the weapon cannot fire by itself";
    EXPECT_TRUE(look->fireRect->owner().activeSelf());
}

TEST_F(PadsTest, FireStaysWithItsOwnFingerWhileAnotherFingerLooksAround) {
    // finger 1 holds fire; finger 2 presses on the pad, turns and lifts; then finger 1 lifts
    Play("0 down 1 790 160\n"
         "0.1 down 2 600 300\n0.15 move 2 640 300\n0.2 move 2 680 300\n0.3 up 2 680 300\n"
         "0.5 up 1 790 160\n",
         8);
    EXPECT_TRUE(BattleData::Player.IsRightFireDown) << "a second finger pressed on the pad";
    driver.RunUntil([] { return FPSInputData::RotationXY.x != 0.0f; }, 10);
    EXPECT_TRUE(BattleData::Player.IsRightFireDown) << "the second finger turns";
    // Finger 2 is up by now but finger 1 is not, so the pad still counts as dragging; that ends
    // when finger 1 lifts.
    driver.RunFrames(8);
    EXPECT_TRUE(BattleData::Player.IsRightFireDown) << "the second finger lifted";
    EXPECT_TRUE(look->isDragging);
    driver.RunFrames(15);
    EXPECT_FALSE(BattleData::Player.IsRightFireDown) << "the fire finger lifted";
    EXPECT_FALSE(look->isDragging);
}

// The overlay spawned again (its pads reset) or switched off and on while the fire finger stays
// down: fire holds until that finger lifts; a finger that went down elsewhere never fires.
TEST_F(PadsTest, AFingerStillDownOnTheFireButtonHoldsFireAfterThePadIsResetOrSwitchedBackOn) {
    struct Row {
        const char* name;
        const char* pressAt;
        std::function<void(TouchPad&)> rebuild;
        bool fires;
    };
    const Row rows[] = {
        {"reset under the finger", "790 160", [](TouchPad& pad) { pad.ResetData(); }, true},
        {"switched off and on", "790 160",
         [](TouchPad& pad) {
             pad.ResetData();
             // Switching off and on again must not lose the finger: no new press arrives in the
             // script, so the pad has to pick up the one still down.
             pad.SetEnabled(false);
             pad.SetEnabled(true);
         },
         true},
        {"pressed beside the button, then reset", "600 300", [](TouchPad& pad) { pad.ResetData(); }, false},
    };
    for (const Row& row : rows) {
        // The move at 0.3 s goes to the same point, so the finger rests in place from the press
        // until it lifts at 0.6 s.
        Play(std::string("0 down 1 ") + row.pressAt + "\n0.3 move 1 " + row.pressAt + "\n0.6 up 1 " +
                 row.pressAt + "\n",
             3);
        row.rebuild(*look);
        EXPECT_FALSE(BattleData::Player.IsRightFireDown) << row.name << ": the reset lets go";
        // ResetData has just released fire. Within these frames the pad finds the finger still
        // down and fires again only if it was pressed on the button, which (600, 300) is not.
        driver.RunFrames(3);
        EXPECT_EQ(BattleData::Player.IsRightFireDown, row.fires) << row.name << ": the finger still holds";
        driver.RunFrames(40);
        EXPECT_FALSE(BattleData::Player.IsRightFireDown) << row.name << ": the finger lifted";
        EXPECT_FALSE(look->isDragging) << row.name;
    }
}

TEST_F(PadsTest, TheLeftFireButtonIsHeldUntilTheFingerLiftsOrLeavesIt) {
    // The button covers 50 to 150 by 350 to 450. The finger starts at its centre and is outside at
    // x = 300 from 0.05 s on, before it lifts at 0.1 s.
    Play("0 down 2 100 400\n0.05 move 2 300 400\n0.1 up 2 300 400\n", 2);
    EXPECT_TRUE(leftFire->isDown);
    EXPECT_TRUE(BattleData::Player.IsLeftFireDown);
    driver.RunFrames(3);
    EXPECT_FALSE(leftFire->isDown) << "slid off the button";
    EXPECT_FALSE(BattleData::Player.IsLeftFireDown);
}

} // namespace
