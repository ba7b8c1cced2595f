/*
 * Exercises Slider's value rules: clamping, whole numbers, notification, refusal of NaN and the
 * fill rectangle. MakeSlider builds each slider with its range and rounding in place, so a test
 * begins with the value it sets.
 */
#include "platform/engine/ui/Slider.h"

#include "platform/engine/system/Log.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

#include <limits>

namespace engine::test {
namespace {

class SliderTest : public WidgetTest {
protected:
    // The object is named "Slider", and the log test expects that name in its message.
    Ref<Slider> MakeSlider(float min, float max, bool whole) {
        Ref<Slider> slider = RectTransform::Create("Slider")->owner().AddComponent<Slider>();
        slider->SetMinValue(min);
        slider->SetMaxValue(max);
        slider->SetWholeNumbers(whole);
        return slider;
    }
};

// A range given as 10 to 0 acts as 0 to 10, so 12 becomes 10. Rounding takes halves to the even
// neighbour, so 2.5 becomes 2, not 3.
TEST_F(SliderTest, TheValueIsClampedToItsRangeAndRoundedForWholeNumbers) {
    struct Row {
        const char* name;
        float min, max;
        bool whole;
        float set, expected;
    } rows[] = {
        {"inside", 0, 10, false, 3.5f, 3.5f},
        {"below", 0, 10, false, -2, 0},
        {"above", 0, 10, false, 12, 10},
        {"whole rounds down", 0, 10, true, 3.4f, 3},
        {"whole rounds a half to even", 0, 10, true, 2.5f, 2},
        {"whole clamps first", 0, 10, true, 10.6f, 10},
        {"range given upside down", 10, 0, false, 12, 10},
        {"infinite", -1, 1, false, std::numeric_limits<float>::infinity(), 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ref<Slider> slider = MakeSlider(row.min, row.max, row.whole);
        slider->SetValue(row.set);
        EXPECT_FLOAT_EQ(slider->value(), row.expected);
    }
}

// Setting 80 twice tells listeners once, and 90 is stored silently. Lowering the maximum to 50
// then pulls 90 down to 50 and tells them, which leaves the normalized value at (50 - 0) / (50 -
// 0) = 1.
TEST_F(SliderTest, ChangesAreToldOnceAndANarrowedRangeClampsTheValue) {
    Ref<Slider> slider = MakeSlider(0, 100, false);
    std::vector<float> told;
    slider->onValueChanged.AddListener([&](float value) { told.push_back(value); });

    slider->SetValue(80);
    slider->SetValue(80);
    slider->SetValueWithoutNotify(90);
    slider->SetMaxValue(50);

    EXPECT_THAT(told, ::testing::ElementsAre(80.0f, 50.0f));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
}

TEST_F(SliderTest, AValueThatIsNotANumberIsRefusedAndLogged) {
    Ref<Slider> slider = MakeSlider(0, 1, false);
    slider->SetValue(0.25f);
    LogCapture log;

    // NaN compares false with every number, so it has no place in a range; the slider keeps its
    // former 0.25.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());

    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_TRUE(log.Contains("Slider 'Slider': value is not a number"));
}

TEST_F(SliderTest, TheFillRectangleFollowsTheValue) {
    Ref<Slider> slider = MakeSlider(0, 4, false);
    Ref<RectTransform> fill = RectTransform::Create("Fill", slider->rectTransform());
    slider->fillRect = fill;

    slider->SetValue(1);

    // The value 1 in 0 to 4 is a quarter, so the fill's right anchor sits at 0.25 while its height
    // stays full.
    EXPECT_EQ(fill->anchorMax(), Vector2(0.25f, 1.0f));
    EXPECT_EQ(fill->anchorMin(), Vector2::zero());
}

} // namespace
} // namespace engine::test
