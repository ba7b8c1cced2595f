/*
 * Times how long an object stays visible once it is shown, on a clock advanced frame by frame. The
 * fixture starts with a hidden object that has a 1 s wait; each test shows it, directly or through
 * the component, and VisibleFor runs frames until it hides.
 */
#include "core/framework/objects/DelayHideObj.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class DelayHideObjTest : public ::testing::Test {
protected:
    DelayHideObjTest() {
        engine::Runtime::Reset();
        tip = engine::GameObject::Create("Tip");
        // Hidden before the component is added, so that the wait starts only when a test shows the
        // object, with waitTime already set.
        tip->SetActive(false);
        hide = tip->AddComponent<DelayHideObj>();
        hide->waitTime = 1.0f;
    }
    ~DelayHideObjTest() override { engine::Runtime::Reset(); }
    // Game seconds the tip stays visible from now (-1: still visible after 5 s).
    double VisibleFor() {
        const double start = engine::Time::timeAsDouble();
        // 300 frames of 1/60 s are the 5 s limit; the 0.02 tolerance in the tests is a little over
        // one frame.
        driver.RunUntil([this] { return !tip->activeSelf(); }, 300);
        return tip->activeSelf() ? -1.0 : engine::Time::timeAsDouble() - start;
    }

    engine::HeadlessDriver driver;
    engine::Ref<engine::GameObject> tip;
    engine::Ref<DelayHideObj> hide;
};

TEST_F(DelayHideObjTest, AShownObjectHidesItselfAfterItsWait) {
    tip->SetActive(true);
    EXPECT_NEAR(VisibleFor(), 1.0, 0.02);
}

TEST_F(DelayHideObjTest, ShowingAgainAfterAnEarlyHideWaitsAFullTimeFromTheSecondShowing) {
    tip->SetActive(true);
    driver.RunSeconds(0.5);
    tip->SetActive(false); // hidden by its owner
    hide->SetActive(true);
    EXPECT_TRUE(tip->activeSelf());
    // A wait left over from the first showing would end 1 s after it, only 0.5 s into the second.
    EXPECT_NEAR(VisibleFor(), 1.0, 0.02) << "the first wait must not cut the second showing short";
}

TEST_F(DelayHideObjTest, SettingTheSameStateTwiceChangesNothing) {
    hide->SetActive(true);
    driver.RunSeconds(0.5);
    hide->SetActive(true); // already shown: the running wait goes on
    // Half of the 1 s wait is used up; a restarted wait would give 1.0 here.
    EXPECT_NEAR(VisibleFor(), 0.5, 0.02);
}

} // namespace
} // namespace game
