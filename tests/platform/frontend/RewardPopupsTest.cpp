// The shared pop-ups drawn in a window over the first battle: the revive offer and the
// items-received pop-up. Each picture is also written under the build tree (window-shots/) to be
// looked at.

#include "battle/BattleScreens.h"
#include "battle/FPSBattleControl.h"
#include "flow/boot/GameLauncher.h"
#include "flow/boot/Global.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Clock.h"
#include "tests/platform/frontend/WindowFixture.h"
#include "tests/support/ScratchFolder.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/popups/ItemGetUI.h"
#include "ui/battle/popups/RewardAdConfirmUI.h"

#include <filesystem>

namespace engine::testing_window {
namespace {

// Each test starts the game through the launcher on the window that WindowTest opened, so what it
// sees depends on the launch in SetUp having reached an initialised battle.
class RewardPopupsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip inside the base SetUp only returns from that function. Without this check the
        // launch would go on and RunUntil would be called through a null driver.
        if (IsSkipped()) {
            return;
        }
        game::Global::ResetStatics();
        Application::SetIsEditor(true); // no publisher kit thread
        Resources::ClearRegistry();
        SceneManager::ClearRegistry();
        const std::filesystem::path data = std::filesystem::path(FPS_BINARY_DIR) / "content";
        game::GameLauncher::Start({data, data, save.Path()}, nullptr);
        // The wait ends after 60 * 20 = 1200 frames even if the battle never gets ready, which is
        // why each test first asserts IsInitialised.
        driver->RunUntil([] { return game::FPSBattleControl::Instance()->IsInitialised(); }, 60 * 20);
    }
    void TearDown() override {
        // GoogleTest calls TearDown after a skipped SetUp too, so these steps must also work when
        // no game was started.
        WindowTest::TearDown();
        game::Global::ResetStatics();
        Application::SetIsEditor(false);
        // The revive offer leaves the time scale at 0, which would otherwise carry over into later
        // tests of the process.
        Time::SetTimeScale(1.0f);
    }
    static void Keep(const PngImage& shot, const char* name) {
        const std::filesystem::path folder = std::filesystem::path(FPS_BINARY_DIR) / "window-shots";
        std::filesystem::create_directories(folder);
        shot.Write(folder / name);
    }
    // The panel covers the middle of the screen; its texts and buttons stand out of it.
    static void ExpectPanelWithContent(const PngImage& shot) {
        EXPECT_LT(PictureCheck::Brightness(shot, 300, 200, 80, 60), 45.0)
            << "the dark panel left of the middle";
        EXPECT_GT(PictureCheck::Brightness(shot, 520, 100, 240, 60), 40.0) << "the title bar's text";
        EXPECT_GT(PictureCheck::Brightness(shot, 500, 506, 280, 88), 60.0) << "the bottom button";
    }

    // Both members are built before SetUp and destroyed after TearDown, so the clock and the save
    // folder cover the whole life of the launched game.
    ScopedClock clock{1'700'000'000, 0};
    testing_support::ScratchFolder save;
};

TEST_F(RewardPopupsTest, TheReviveOfferIsDrawnOverTheBattleWithItsCountdownAndButtons) {
    ASSERT_TRUE(game::FPSBattleControl::Instance()->IsInitialised());
    game::BattleScreens::Get().ShowConfirmUI([](bool) {});
    const PngImage shot = Frames(90);
    // The picture is written before the expectations run, so a failing test still leaves it to be
    // looked at.
    Keep(shot, "revive-offer.png");
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the battle is paused under it";
    ExpectPanelWithContent(shot);
    EXPECT_GT(PictureCheck::Brightness(shot, 600, 230, 80, 80), 40.0) << "the countdown number";
}

TEST_F(RewardPopupsTest, TheItemsReceivedPopUpShowsItsGoods) {
    ASSERT_TRUE(game::FPSBattleControl::Instance()->IsInitialised());
    game::FPSUIControl::Instance()->ShowUnlockUI({game::GoodsType::Gold, game::GoodsType::Grenade}, nullptr,
                                                 {500, 2}, 0.0f);
    const PngImage shot = Frames(30);
    Keep(shot, "items-received.png");
    ExpectPanelWithContent(shot);
    // Differing sums the three channel differences from the top-left pixel over the whole picture.
    // Of 1280 x 720 = 921600 pixels, about 2% must differ by more than 60.
    EXPECT_GT(PictureCheck::Differing(shot, 60), 20000) << "the two goods widgets";
}

} // namespace
} // namespace engine::testing_window
