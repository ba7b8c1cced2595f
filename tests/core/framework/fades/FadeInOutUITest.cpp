// The fade on the deterministic clock (1/60 s a frame).

#include "core/framework/fades/FadeInOutUI.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

namespace game {
namespace {

using engine::Ref;

// The image's own alpha is 0.8 instead of 1, so a check can tell the colour's alpha from the
// fade's alpha. The driver steps frames by hand, so no real waiting takes place.
class FadeInOutUITest : public engine::test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Ref<engine::RectTransform> rect = engine::RectTransform::Create("Fade");
        image = rect->owner().AddComponent<engine::Image>();
        image->color = engine::Color(0.0f, 0.0f, 0.0f, 0.8f);
        fade = rect->owner().AddComponent<FadeInOutUI>();
        fade->fadeImage = image;
    }
    void TearDown() override {
        // The time scale is global, and the pause test sets it to 0; left there, it would freeze
        // game time for whatever runs next.
        engine::Time::SetTimeScale(1.0f);
        WidgetTest::TearDown();
    }
    Ref<engine::Image> image;
    Ref<FadeInOutUI> fade;
    engine::HeadlessDriver driver;
};

TEST_F(FadeInOutUITest, FadingInCoversAtOnceThenClearsTheDrawnAlphaAndLeavesTheColourAlone) {
    // Starting from a disabled image shows that FadeIn itself turns the image on.
    image->SetEnabled(false);
    fade->FadeIn(1.0f, 0.3f);
    EXPECT_TRUE(image->enabled());
    EXPECT_FLOAT_EQ(fade->fadeAlpha(), 1.0f);
    // Half of the 1 s fade has passed, so the alpha has gone from 1 to about 0.5; the 0.05
    // tolerance equals three frames of this fade.
    driver.RunSeconds(0.5);
    EXPECT_NEAR(fade->fadeAlpha(), 0.5f, 0.05f);
    EXPECT_NEAR(image->effectiveAlpha(), 0.8f * fade->fadeAlpha(), 1e-5f) << "drawn: colour times fade";
    EXPECT_FLOAT_EQ(fade->GetImgAProgress(), 0.8f);
    driver.RunSeconds(0.55);
    EXPECT_FLOAT_EQ(fade->fadeAlpha(), 0.0f);
    EXPECT_FALSE(fade->isFading());
    EXPECT_FALSE(fade->enabled()) << "idle between fades";
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
}

TEST_F(FadeInOutUITest, AFadeOutInterruptingAFadeInStartsClearAtOnceAndEndsCovered) {
    fade->FadeIn(1.0f, 0.0f);
    driver.RunSeconds(0.3);
    fade->FadeOut(0.5f, 0.0f);
    // No frame has run since FadeOut, so the jump to 0 happens inside the call.
    EXPECT_FLOAT_EQ(fade->fadeAlpha(), 0.0f);
    // 0.25 s of a 0.5 s fade gives 0.5. Had the first fade's 0.3 s been kept, 0.55 s would already
    // have ended it at 1.
    driver.RunSeconds(0.25);
    EXPECT_NEAR(fade->fadeAlpha(), 0.5f, 0.05f);
    driver.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(fade->fadeAlpha(), 1.0f) << "the first fade's time does not carry over";
}

TEST_F(FadeInOutUITest, TheFadeRunsInRealTimeWhileTheGameIsPaused) {
    // With scale 0, game time does not advance, so a fade that counted it would stay at 0.
    engine::Time::SetTimeScale(0.0f);
    fade->FadeOut(0.5f, 0.0f);
    driver.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(fade->fadeAlpha(), 1.0f);
}

TEST_F(FadeInOutUITest, NoDurationOrACompleteEndsOnTheFadesEndAtOnce) {
    fade->FadeOut(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(fade->fadeAlpha(), 1.0f);
    EXPECT_FALSE(fade->isFading());
    fade->FadeIn(2.0f, 0.0f);
    driver.RunSeconds(0.5);
    // Complete jumps to the end value a quarter of the way through a 2 s fade, and the frames run
    // afterwards must not move it again.
    fade->Complete();
    EXPECT_FLOAT_EQ(fade->fadeAlpha(), 0.0f);
    driver.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(fade->fadeAlpha(), 0.0f);
}

} // namespace
} // namespace game
