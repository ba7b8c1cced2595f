// The bomb fuse on the battle display's mode panel, drawn in a window over a bomb battle: the
// bomb is planted on site A by hand as a soldier's plant would. The picture is also written under
// the build tree (window-shots/) to be looked at.

#include "battle/BattleData.h"
#include "battle/FPSBattleControl.h"
#include "battle/bomb/FPSTimeBombControl.h"
#include "flow/boot/DevelopmentBattle.h"
#include "platform/engine/core/GameObject.h"
#include "tests/platform/frontend/GameWindowFixture.h"
#include "ui/battle/display/LevelInfoUI.h"

#include <filesystem>

namespace engine::testing_window {
namespace {

class BombFuseDrawingTest : public GameWindowTest {
protected:
    void SetUp() override {
        game::DevelopmentBattle::Request({game::LevelType::PVPBlasting, 1});
        GameWindowTest::SetUp();
        if (IsSkipped()) {
            game::DevelopmentBattle::Take();
            return;
        }
        driver->RunUntil(
            [] {
                return game::FPSBattleControl::Instance()->IsInitialised() &&
                       game::BattleData::Mode.playMode == game::LevelType::PVPBlasting &&
                       game::BattleData::Mode.BattleIsActive();
            },
            60 * 30);
    }
    static void Keep(const PngImage& shot, const char* name) {
        const std::filesystem::path folder = std::filesystem::path(FPS_BINARY_DIR) / "window-shots";
        std::filesystem::create_directories(folder);
        shot.Write(folder / name);
    }
};

TEST_F(BombFuseDrawingTest, APlantedBombShowsItsSiteAndSecondsOnTheModePanel) {
    ASSERT_TRUE(game::BattleData::Mode.BattleIsActive());
    game::FPSTimeBombControl& bomb = *game::FPSTimeBombControl::Instance();
    bomb.InstallBomb(bomb.blastingInstallAreaOne);
    const PngImage shot = Frames(150);
    Keep(shot, "bomb-fuse.png");
    Ref<game::LevelInfoUI> panel = Object::FindObjectOfType<game::LevelInfoUI>();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->timeRoot->activeInHierarchy()) << "the fuse is shown";
    EXPECT_TRUE(panel->AIcon->activeInHierarchy()) << "planted on A";
    EXPECT_FALSE(panel->BIcon->activeInHierarchy());
    EXPECT_FALSE(panel->countDownTime->text().empty());
    EXPECT_GT(PictureCheck::Brightness(shot, 640, 145, 60, 45), 60.0) << "the seconds, under the mode panel";
    const uint8_t red[3] = {230, 26, 26};
    EXPECT_GT(PictureCheck::CountNear(shot, 570, 145, 40, 40, red, 60), 300) << "the site's red badge";
}

} // namespace
} // namespace engine::testing_window
