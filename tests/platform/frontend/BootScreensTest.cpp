/*
 * Boots the game in a window and checks the pictures of its first screens: the splash, the loading
 * text and the first battle. Each test runs the driver up to a moment in the boot, takes a
 * screenshot and measures pixels in it, with wide margins instead of a stored reference picture.
 */
#include "battle/FPSBattleControl.h"
#include "flow/boot/GameLauncher.h"
#include "flow/boot/Global.h"
#include "flow/control/FPSGameControl.h"
#include "flow/screens/GameScreenLayout.h"
#include "flow/screens/LoadingUI.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Clock.h"
#include "tests/platform/frontend/GameWindowFixture.h"
#include "tests/support/ScratchFolder.h"

namespace engine::testing_window {
namespace {

class BootScreensTest : public GameWindowTest {
protected:
    // Gives up after 60 * 20 = 1200 and takes the picture even if done never held, so callers test
    // the condition again afterwards.
    PngImage RunUntil(const std::function<bool()>& done) {
        driver->RunUntil(done, 60 * 20);
        return driver->Screenshot();
    }
    // Empty while there is no game control yet or its loading screen is not active, so it can be
    // asked from the first frame on.
    static std::string LoadingText() {
        return game::FPSGameControl::Instance &&
                       game::FPSGameControl::Instance->loadingUI->isActiveAndEnabled()
                   ? game::FPSGameControl::Instance->loadingUI->text()
                   : std::string();
    }
};

TEST_F(BootScreensTest, TheSplashDiffersFromABlankFrameAndShowsItsLogo) {
    const PngImage splash = Frames(30);
    EXPECT_GT(PictureCheck::Differing(splash, 30), 30000) << "the logo and the title";
    // The sampled square has 80 * 80 = 6400 pixels, and more than 5760 of them must be near this
    // colour.
    const Color32 logo(game::GameScreenLayout::LogoColor);
    const uint8_t rgb[3] = {logo.r, logo.g, logo.b};
    // The logo: a square of 220 units a little above the middle, a cross cut into it.
    EXPECT_GT(PictureCheck::CountNear(splash, 540, 190, 80, 80, rgb, 6), 80 * 80 * 9 / 10);
}

TEST_F(BootScreensTest, TheLoadingTextGrowsBetweenTwoShots) {
    const PngImage shorter = RunUntil([] { return LoadingText() == "Loading"; });
    ASSERT_EQ(LoadingText(), "Loading");
    // The text is compared whole, so a shot with one or three dots doesn't count.
    const PngImage longer = RunUntil([] { return LoadingText() == "Loading.."; });
    ASSERT_EQ(LoadingText(), "Loading..");
    const int before = PictureCheck::RightmostBright(shorter, 320, 80, 200);
    const int after = PictureCheck::RightmostBright(longer, 320, 80, 200);
    EXPECT_GT(before, 640) << "the text is drawn across the middle";
    EXPECT_GT(after, before + 10) << "two dots further";
}

TEST_F(BootScreensTest, TheFirstBattleIsSeenThroughItsLevelsCamera) {
    RunUntil([] { return game::FPSBattleControl::Instance()->IsInitialised(); });
    ASSERT_TRUE(game::FPSBattleControl::Instance()->IsInitialised());
    const PngImage later = Frames(5);
    // Sky above the horizon, the lit ground below it: two different colours, and no screen over
    // them any more.
    const uint8_t* sky = later.At(640, 40);
    const uint8_t* ground = later.At(640, 680);
    // Adds the differences in blue and red, leaving green out: 40 and 30 give 70 and pass, 30 and
    // 30 give 60 and fail.
    EXPECT_GT(std::abs(sky[2] - ground[2]) + std::abs(sky[0] - ground[0]), 60);
    EXPECT_GT(PictureCheck::Differing(later, 30), later.width * later.height / 3);
}

} // namespace
} // namespace engine::testing_window
