/*
 * Checks the keyboard table against the overlay's real layout, so that a key touches the centre of
 * the widget it stands for. The fixture reads the same JSON file twice: through KeyTouchTable for
 * the resulting points, and as plain JSON for the widget names, and the test pairs the two by
 * index. A second group of tests parses small tables written in the code and expects a named error
 * when a widget or the layout cannot be found.
 */
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/input/KeyTouchTable.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/WidgetSystem.h"
#include "tests/battle/player/BattleStateReset.h"
#include "tests/ui/battle/OverlayPlaces.h"
#include "ui/battle/InputUI.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;
using namespace game;

namespace {

const std::filesystem::path TableFile =
    std::filesystem::path(FPS_SOURCE_DIR) / "content" / "Input" / "KeyboardTouches.json";

// The overlay copied from its template on the reference screen, and the keyboard table.
class OverlayKeyTableTest : public ::testing::Test {
protected:
    Ref<GameObject> overlay;
    KeyTouchTable table;
    nlohmann::json source;

    void SetUp() override {
        Runtime::Reset();
        WidgetSystem::Reset();
        // The size the table's points are written for, so they can be compared with widget places
        // without scaling.
        Screen::SetSize(1280, 720);
        player_test::UseTemplates();
        overlay = Object::Instantiate(Resources::Load<GameObject>(std::string(InputUI::TemplatePath)));
        table = KeyTouchTable::Load(TableFile);
        std::ifstream in(TableFile);
        source = nlohmann::json::parse(in);
    }
    void TearDown() override {
        Object::DestroyImmediate(Resources::Load<GameObject>(std::string(InputUI::TemplatePath)));
        Runtime::Reset();
        WidgetSystem::Reset();
    }
    // The live widget a table entry names ("KillInputUIPrefab/RotationCtrl/FireRect").
    Ref<GameObject> Widget(const nlohmann::json& entry) const {
        std::string path = entry.at("widget").get<std::string>();
        // Cuts off the root's name, because Find starts below the overlay itself: the example
        // becomes "RotationCtrl/FireRect". A name without a slash is kept whole, since npos + 1 is
        // 0.
        path = path.substr(path.find('/') + 1);
        Ref<Transform> found = overlay->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
};

TEST_F(OverlayKeyTableTest, EveryKeyPressesTheCentreOfTheWidgetItNamesInTheOverlay) {
    int named = 0;
    // Entry i of the loaded table must come from entry i of the JSON, so this relies on the loader
    // keeping the order and dropping none.
    for (size_t i = 0; i < table.buttons.size(); ++i) {
        const nlohmann::json& entry = source["buttons"][i];
        if (!entry.contains("widget")) {
            continue;
        }
        ++named;
        Ref<GameObject> widget = Widget(entry);
        ASSERT_TRUE(widget) << entry.dump();
        const Vector2 place = overlay_test::Place(widget);
        EXPECT_NEAR(table.buttons[i].point.x, place.x, 0.01f) << entry.dump();
        EXPECT_NEAR(table.buttons[i].point.y, place.y, 0.01f) << entry.dump();
    }
    // Entries without a widget are skipped, so this keeps the loop from passing when few or none
    // name one.
    EXPECT_GE(named, 10);
    const Vector2 stick = overlay_test::Place(Widget(source["sticks"][0]));
    EXPECT_NEAR(table.sticks[0].centre.x, stick.x, 0.01f);
    EXPECT_NEAR(table.sticks[0].centre.y, stick.y, 0.01f);
    const Vector2 look = overlay_test::Place(Widget(source["look"]));
    EXPECT_NEAR(table.look.x, look.x, 0.01f);
    EXPECT_NEAR(table.look.y, look.y, 0.01f);
}

TEST(KeyTouchTableLayoutTest, AWidgetTheLayoutLacksOrAMissingLayoutIsRefusedByName) {
    const std::string folder = FPS_SOURCE_DIR "/content/Input";
    // Ends after a comma, so that each row's body completes the JSON object.
    const std::string head =
        R"({"referenceWidth": 1280, "referenceHeight": 720, "sticks": [], "look": {"x": 1, "y": 1, "mouseButton": "right"}, )";
    struct Row {
        const char* name;
        std::string body;
        const char* message;
    };
    for (
        const Row& row : {
            // The first row has a layout but an unknown widget, the second names a widget without
            // giving a layout, and the third points to a layout file that does not exist, with no
            // buttons at all.
            Row{"unknown widget",
                R"("layout": "../templates/UI/KillInputUIPrefab.json", "buttons": [{"name": "a", "key": "A", "widget": "KillInputUIPrefab/Nothing"}]})",
                "the layout has no widget \"KillInputUIPrefab/Nothing\""},
            Row{"no layout",
                R"("buttons": [{"name": "a", "key": "A", "widget": "KillInputUIPrefab/BtnJump"}]})",
                "the layout has no widget"},
            Row{"unreadable layout", R"("layout": "missing.json", "buttons": []})", "cannot be read"},
        }) {
        try {
            // Must throw; the line after it is reached just when the table was accepted.
            KeyTouchTable::Parse(head + row.body, "keys.json", folder);
            ADD_FAILURE() << row.name << ": read";
        } catch (const KeyTouchTableError& error) {
            EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos)
                << row.name << ": " << error.what();
        }
    }
}

} // namespace
