/*
 * Checks the cycle of a sniper scope: open, zoom, wait, shoot, close and reopen. Toggle starts the
 * zoom, Step carries it forward until the scope is no longer busy, and only then may the rifle
 * fire. AfterShot and ShotEndAndOpenScope then decide by input mode whether the scope closes and
 * comes back.
 */
#include "weapons/firearm/SniperScope.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr float Frame = 1.0f / 60.0f;

// Steps until the zoom ends; answers the seconds it took.
float RunZoom(SniperScope& scope) {
    float seconds = 0.0f;
    // Busy covers the zoom and the wait after it; the five-second limit keeps a zoom that does not
    // finish from looping endlessly.
    while (scope.IsBusy() && seconds < 5.0f) {
        scope.Step(Frame);
        seconds += Frame;
    }
    return seconds;
}

TEST(SniperScopeTest, TheRifleFiresOnlyOnceTheScopeHasZoomedInAndWaited) {
    SniperScope scope({}, 60.0f);
    ASSERT_TRUE(scope.Toggle());
    EXPECT_FALSE(scope.Toggle()) << "no toggle while the zoom runs";
    EXPECT_FALSE(scope.CanShoot());
    // The spread drops to 0 as soon as the scope opens, before the zoom is done; what holds back
    // the shot is CanShoot.
    EXPECT_FLOAT_EQ(scope.Dispersion(), 0.0f);
    float seconds = RunZoom(scope);
    EXPECT_NEAR(seconds, 1.0f / 20.0f + 0.2f, 3.0f * Frame);
    EXPECT_TRUE(scope.CanShoot());
    EXPECT_NEAR(scope.Fov(), 30.0f, 1.0f);
}

TEST(SniperScopeTest, AShotClosesTheScopeAndTheBoltCycleReopensIt) {
    SniperScope scope({}, 60.0f);
    scope.Toggle();
    RunZoom(scope);
    scope.AfterShot(FPSFireInputMode::TouchAndAim);
    EXPECT_FALSE(scope.IsOpen());
    EXPECT_FALSE(scope.CanShoot());
    EXPECT_FLOAT_EQ(scope.Fov(), 60.0f) << "closing is immediate";
    EXPECT_FLOAT_EQ(scope.Dispersion(), 3.0f);
    // The scope is closed but remembers that it was open. The two refused reopenings below leave
    // that memory in place, so the third call can still open it.
    EXPECT_TRUE(scope.LastIsOpenScope());

    scope.ShotEndAndOpenScope(FPSFireInputMode::TouchUp, false);
    EXPECT_FALSE(scope.IsOpen()) << "the release mode opens on the next press instead";
    scope.ShotEndAndOpenScope(FPSFireInputMode::TouchAndAim, true);
    EXPECT_FALSE(scope.IsOpen()) << "an empty clip reloads instead";
    scope.ShotEndAndOpenScope(FPSFireInputMode::TouchAndAim, false);
    EXPECT_TRUE(scope.IsOpen());
    scope.Close();
    EXPECT_FALSE(scope.IsBusy() || scope.IsOpen() || scope.LastIsOpenScope())
        << "a switch forgets the reopen";
}

TEST(SniperScopeTest, WithoutCloseAfterShotTheScopeStaysOpenExceptInTheClosingMode) {
    SniperScope::Settings settings;
    settings.shotAndCloseScope = false;
    SniperScope scope(settings, 60.0f);
    scope.Toggle();
    RunZoom(scope);
    scope.AfterShot(FPSFireInputMode::TouchAndAim);
    EXPECT_TRUE(scope.CanShoot());
    // This mode closes the scope after a shot even with shotAndCloseScope off.
    scope.AfterShot(FPSFireInputMode::TouchAndAimCloseScope);
    EXPECT_FALSE(scope.IsOpen());
}

} // namespace
} // namespace game
