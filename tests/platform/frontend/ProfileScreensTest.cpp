/*
 * Opens the profile screen on one of its tabs over the booted menu and checks the picture by
 * counting pixels in fixed areas. OpenOn shows the screen and returns the shot, Keep can store it
 * for viewing, and the counts follow: Bright for light text, CountNear for gold parts and Coloured
 * for icons. The areas are tied to the layout, so moving a widget means moving its numbers here.
 */
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "tests/platform/frontend/MenuWindowFixture.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/menu/profile/PlayerInfoUI.h"

#include <algorithm>

namespace engine::testing_window {
namespace {

// The profile screen drawn in a window over the booted game's menu, opened as the menu opens it.
class ProfileScreensTest : public MenuWindowTest {
protected:
    PngImage OpenOn(game::PlayerInfoTabEnum tab, bool onlyShowSetting = false) {
        game::FPSUIControl::Instance()->ShowPlayerInfoUI(tab, nullptr, onlyShowSetting);
        return Frames(3);
    }
    // Pixels of a strong colour (far from grey) in the area (x, y from the top left).
    static int Coloured(const PngImage& image, int x, int y, int w, int h) {
        int count = 0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                const uint8_t* p = image.At(i, j);
                // The gap between the strongest and weakest channel is 0 for white or grey and 200
                // for Gold, so a limit of 100 lets only clear colours count.
                count += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 100 ? 1 : 0;
            }
        }
        return count;
    }
    static constexpr uint8_t Gold[3] = {250, 195, 50};
};

TEST_F(ProfileScreensTest, TheNameStripShowsTheNameRankBarAndGoldOverTheAchievements) {
    const PngImage shot = OpenOn(game::PlayerInfoTabEnum::None);
    Keep(shot, "profile_achievements.png");
    EXPECT_GT(Bright(shot, 450, 62, 100, 36, 200), 150) << "the player's name";
    EXPECT_GT(PictureCheck::CountNear(shot, 400, 162, 56, 28, Gold, 40), 100) << "the rank, Lv.2";
    EXPECT_GT(PictureCheck::CountNear(shot, 1155, 140, 70, 70, Gold, 40), 2500) << "the more-gold button";
    EXPECT_GT(Bright(shot, 310, 265, 120, 30, 180), 100) << "the first counter's name";
}

TEST_F(ProfileScreensTest, TheRankTabDrawsEachRowsBadgeAndRewardIcons) {
    // The kills are saved before the screen opens, so the first shot already has them.
    game::GlobalData::localData->AddKillCount(10);
    const PngImage shot = OpenOn(game::PlayerInfoTabEnum::LevelTab);
    Keep(shot, "profile_ranks.png");
    // Row Lv.2 at y 280: its badge at x 502, its gold reward at x 610; Lv.5's two rewards at y 540.
    struct Place {
        int x, y;
        const char* what;
    };
    const Place icons[] = {{475, 253, "Lv.2's badge"},
                           {588, 248, "Lv.2's gold"},
                           {588, 518, "Lv.5's gold"},
                           {694, 518, "Lv.5's second reward"}};
    // Each 44 x 44 area has 1936 pixels: over 1200 must be coloured and fewer than 50 nearly
    // white, so a blank white box fails on both counts.
    for (const Place& icon : icons) {
        EXPECT_GT(Coloured(shot, icon.x, icon.y, 44, 44), 1200) << icon.what << " is drawn in colour";
        EXPECT_LT(Bright(shot, icon.x, icon.y, 44, 44, 235), 50) << icon.what << " is not a white box";
    }
    EXPECT_GT(PictureCheck::CountNear(shot, 1100, 250, 125, 60, Gold, 40), 4000) << "Lv.2's claim button";
    EXPECT_GT(Bright(shot, 380, 265, 60, 30, 200), 60) << "Lv.2's rank";
}

TEST_F(ProfileScreensTest, TheSettingsPageShowsItsRowsAndANewSavesSwitches) {
    const PngImage shot = OpenOn(game::PlayerInfoTabEnum::SettingTab);
    Keep(shot, "profile_settings.png");
    EXPECT_GT(Bright(shot, 300, 55, 130, 30, 200), 150) << "the look sensitivity's name";
    EXPECT_GT(Bright(shot, 300, 110, 300, 24, 150), 150) << "its description";
    EXPECT_GT(PictureCheck::CountNear(shot, 650, 55, 100, 30, Gold, 40), 1500) << "its slider's fill";
    EXPECT_GT(PictureCheck::CountNear(shot, 650, 410, 300, 30, Gold, 40), 5000) << "the full volume";
    // A switch that is on is gold, so one that is off is recognised by the near absence of it.
    EXPECT_LT(PictureCheck::CountNear(shot, 310, 520, 60, 60, Gold, 40), 100) << "auto shoot, off";
    EXPECT_GT(PictureCheck::CountNear(shot, 318, 622, 44, 44, Gold, 40), 1500) << "auto lock, on";
    // Almost the same spot holds the player's name on the achievements tab.
    EXPECT_LT(Bright(shot, 440, 62, 95, 36, 200), 10) << "the name strip is not drawn";
}

} // namespace
} // namespace engine::testing_window
