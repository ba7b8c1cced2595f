/*
 * Runs number and slider animations on a headless driver and checks their values before, during
 * and after the move. Init shows a starting value at once, and Play then moves it to a target over
 * a given time. Check times keep clear of the exact start and end, so frame rounding does not
 * decide the result.
 */
#include "ui/battle/animations/TextChangeAni.h"
#include "ui/battle/animations/SliderChangeAni.h"

#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

namespace game {
namespace {

using engine::Ref;

class TextChangeAniTest : public engine::test::WidgetTest {
protected:
    Ref<TextChangeAni> Make() {
        Ref<engine::RectTransform> rect = engine::RectTransform::Create("Number");
        label = rect->owner().AddComponent<engine::Text>();
        Ref<TextChangeAni> ani = rect->owner().AddComponent<TextChangeAni>();
        ani->text = label;
        return ani;
    }
    Ref<engine::Text> label;
    engine::HeadlessDriver driver;
};

TEST_F(TextChangeAniTest, ACountWaitsItsDelayRunsItsTimeAndEndsOnItsTarget) {
    Ref<TextChangeAni> ani = Make();
    ani->Init(100, "");
    // The delay of 0.5 s plus 1 s of counting ends at 1.5 s. The checks fall at 0.45 s, 1.0 s and
    // 1.6 s: waiting, midway and finished.
    ani->Play(200, 1.0f, 0.5f);
    driver.RunSeconds(0.45);
    EXPECT_EQ(label->text(), "100") << "still in its delay";
    driver.RunSeconds(0.55);
    const int32_t midway = ani->value();
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 200);
    driver.RunSeconds(0.6);
    EXPECT_EQ(label->text(), "200");
    EXPECT_FALSE(ani->isPlaying());
}

TEST_F(TextChangeAniTest, CountingToTheValueShownDoesNothingAndZeroMayShowEmpty) {
    Ref<TextChangeAni> ani = Make();
    ani->isZeroNull = true;
    ani->Init(0, "");
    EXPECT_EQ(label->text(), "");
    // The target equals the value already shown, so no animation starts.
    ani->Play(0, 1.0f, 0.0f);
    EXPECT_FALSE(ani->isPlaying());
    ani->Init(0, " kills");
    EXPECT_EQ(label->text(), "0 kills") << "a suffix always shows";
}

TEST_F(TextChangeAniTest, TheSliderMovesFromItsStartToItsTargetOverTheTime) {
    Ref<engine::RectTransform> rect = engine::RectTransform::Create("Bar");
    Ref<engine::Slider> slider = rect->owner().AddComponent<engine::Slider>();
    Ref<SliderChangeAni> ani = rect->owner().AddComponent<SliderChangeAni>();
    ani->slider = slider;
    ani->Init(2.0f, 0.0f, 10.0f);
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
    ani->Play(6.0f, 2.0f);
    driver.RunSeconds(1.0);
    // After 1 of 2 seconds the value is halfway from 2 to 6, which is 4; the tolerance allows for
    // frame steps.
    EXPECT_NEAR(slider->value(), 4.0f, 0.1f);
    driver.RunSeconds(1.1);
    EXPECT_FLOAT_EQ(slider->value(), 6.0f);
    EXPECT_FALSE(ani->isPlaying());
}

} // namespace
} // namespace game
