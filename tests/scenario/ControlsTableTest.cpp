// The README's Controls tables against the live battle overlay of a headless run: every place a
// row gives (the touch table's places and the keyboard table's "where it touches") lies on the
// control the row names, on the screen the game starts with.

#include "tests/flow/boot/BootFixture.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/battle/InputUI.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace game::testing_boot {
namespace {

struct Place {
    std::string control; // the row's first cell
    size_t index = 0;    // which of the row's places
    float x = 0.0f, y = 0.0f;
};

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream split(line.substr(1));
    std::string cell;
    while (std::getline(split, cell, '|')) {
        cells.push_back(std::regex_replace(cell, std::regex("^ +| +$"), ""));
    }
    return cells;
}

// The points of a "where" cell: "(x, y)" pairs, "x, y", or "x1, x2, ... (y N" for a row of them.
void AddPlaces(const std::string& control, const std::string& where, std::vector<Place>& places) {
    std::smatch row;
    if (std::regex_search(where, row, std::regex(R"(^([\d, ]+)\D*\(y (\d+))"))) {
        std::stringstream xs(row[1].str());
        std::string x;
        for (size_t i = 0; std::getline(xs, x, ','); ++i) {
            places.push_back({control, i, std::stof(x), std::stof(row[2].str())});
        }
        return;
    }
    const std::regex pair(R"((\d+), (\d+))");
    size_t i = 0;
    for (auto it = std::sregex_iterator(where.begin(), where.end(), pair); it != std::sregex_iterator();
         ++it) {
        places.push_back({control, i++, std::stof((*it)[1].str()), std::stof((*it)[2].str())});
    }
}

// Every place of the README's tables whose first header cell is "control", read from the
// column whose header starts with "where".
std::vector<Place> ReadmePlaces(const std::string& readme) {
    std::vector<Place> places;
    std::istringstream lines(readme);
    std::string line;
    size_t whereColumn = 0; // 0: not in such a table
    while (std::getline(lines, line)) {
        if (line.rfind("| control |", 0) == 0) {
            const std::vector<std::string> header = Cells(line);
            for (size_t i = 1; i < header.size(); ++i) {
                whereColumn = header[i].rfind("where", 0) == 0 ? i : whereColumn;
            }
            std::getline(lines, line); // the |---| line
            continue;
        }
        if (line.empty() || line[0] != '|') {
            whereColumn = 0;
            continue;
        }
        const std::vector<std::string> cells = Cells(line);
        if (whereColumn > 0 && whereColumn < cells.size()) {
            AddPlaces(cells[0], cells[whereColumn], places);
        }
    }
    return places;
}

class ControlsTableTest : public BootTest {};

TEST_F(ControlsTableTest, EveryPlaceInTheReadmesControlsTablesLandsOnItsControl) {
    // README control names -> the overlay's widgets (several for a row of places, in order)
    const std::map<std::string, std::vector<std::string>> widgets = {
        {"movement stick", {"MovementCtrl"}},
        {"move stick", {"MovementCtrl"}},
        {"look pad", {"RotationCtrl"}},
        {"fire", {"RotationCtrl/FireRect"}},
        {"left fire", {"BtnLeftFire"}},
        {"jump", {"BtnJump"}},
        {"crouch", {"BtnCrouch"}},
        {"reload", {"BtnReload"}},
        {"grenade", {"BtnGrenade"}},
        {"blood tonic", {"BtnHealth"}},
        {"rocket", {"BtnRPG"}},
        {"blood tonic, rocket", {"BtnHealth", "BtnRPG"}},
        {"weapon slots", {"SlotMain", "SlotSniper", "SlotHandgun", "SlotMelee"}},
        {"special", {"BtnSpecial"}},
        {"cancel", {"BtnCancel"}},
        {"pick up / leave", {"BtnPickUpWeapon"}},
        {"zombie skill", {"SkillBtn"}},
        {"zombie type", {"ZombieTryUseUI/Zombie1", "ZombieTryUseUI/Zombie2", "ZombieTryUseUI/Zombie3"}},
        {"pause", {"BtnPause"}},
        {"scoreboard", {"BtnPVPBattleInfo"}},
        {"plant / defuse", {"BtnC4Install"}},
    };
    std::ifstream file(std::string(FPS_SOURCE_DIR) + "/README.md");
    std::stringstream readme;
    readme << file.rdbuf();
    const std::vector<Place> places = ReadmePlaces(readme.str());
    ASSERT_GE(places.size(), 30u) << "the README's tables were not found";

    Launch();
    ASSERT_TRUE(
        RunUntil([] { return BattleRunning() && engine::Object::FindObjectOfType<InputUI>(); }, 20.0));
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);
    const engine::Ref<engine::Transform> root = engine::Object::FindObjectOfType<InputUI>()->transform();
    for (const Place& place : places) {
        if (place.control == "back") {
            continue; // the keyboard's back key touches the menus' back buttons, not the overlay
        }
        const auto found = widgets.find(place.control);
        ASSERT_NE(found, widgets.end()) << "no widget named for the README's \"" << place.control << "\"";
        const std::vector<std::string>& names = found->second;
        ASSERT_LT(place.index, names.size()) << place.control;
        const std::string& name = names[place.index];
        const engine::Ref<engine::Transform> widget = root->Find(name);
        ASSERT_TRUE(widget) << name;
        const engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(widget->gameObject());
        EXPECT_TRUE(rect->ContainsScreenPoint({place.x, place.y}, nullptr))
            << place.control << " at (" << place.x << ", " << place.y << ") misses " << name;
    }
}

} // namespace
} // namespace game::testing_boot
