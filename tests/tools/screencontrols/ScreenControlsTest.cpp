// The README's controls tables come from the templates; a tap at each listed centre reaches its
// button. And every screen template keeps its buttons apart and on the screen at both sizes.

#include "tools/screencontrols/ScreenControls.h"

#include "flow/boot/GameComponents.h"
#include "flow/boot/GameLauncher.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/WidgetSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace game::tools {
namespace {

// FPS_SOURCE_DIR has to be defined by the build as a string literal. The paths hang off it, so the
// tests do not depend on the working directory.
const std::filesystem::path Templates = std::filesystem::path(FPS_SOURCE_DIR) / "content" / "templates";

// Each test starts from a fresh 1280x720 world, and a test body may call Use again to replace that
// world midway.
class ScreenControlsTest : public ::testing::Test {
protected:
    void SetUp() override { Use(1280, 720); }
    // GoogleTest also runs this after a failed ASSERT has left the test body early, so a tap
    // script installed by one test does not stay the input source for the next.
    void TearDown() override {
        engine::Input::SetSource(nullptr);
        engine::Runtime::Reset();
        engine::WidgetSystem::Reset();
    }
    // Registration follows the resets and is repeated on every call. BuildScreen comes after it,
    // and screens built before a call should not be used after it.
    static void Use(int32_t width, int32_t height) {
        engine::Runtime::Reset();
        engine::WidgetSystem::Reset();
        engine::Screen::SetSize(width, height);
        GameComponents::Register();
        GameLauncher::RegisterSprites(std::filesystem::path(FPS_SOURCE_DIR) / "content");
        engine::TemplateDocument::RegisterFolder(Templates);
    }
    engine::HeadlessDriver driver;
};

// Each tap lands on a fresh copy of the screen in a fresh world: what one button opens (a screen
// over it) cannot stand in the way of the next.
TEST_F(ScreenControlsTest, ATapAtEachListedCentreReachesItsButtonAndEachButtonIsDescribed) {
    for (const ScreenDoc& doc : DocumentedScreens()) {
        engine::Ref<engine::GameObject> screen = BuildScreen(doc.templateName);
        ASSERT_TRUE(screen) << doc.templateName;
        // This first listing supplies the row count and the texts. Its screen is destroyed on the
        // next line, so the loop below takes widgets only from its own rebuilt listing.
        const std::vector<ScreenControl> listed = ListControls(screen, doc);
        engine::Object::DestroyImmediate(screen);
        EXPECT_EQ(listed.size(), doc.buttons.size()) << doc.templateName << ": one row per shown button";
        for (size_t i = 0; i < listed.size(); ++i) {
            EXPECT_FALSE(listed[i].does.empty()) << doc.templateName << " " << listed[i].button;
            Use(1280, 720);
            screen = BuildScreen(doc.templateName);
            const std::vector<ScreenControl> controls = ListControls(screen, doc);
            // A fatal check, because controls[i] below is indexed with a bound taken from the
            // first listing.
            ASSERT_EQ(controls.size(), listed.size()) << doc.templateName;
            const ScreenControl& control = controls[i];
            int clicks = 0;
            // The lambda holds a reference to the local clicks, so the listener must be removed
            // before this pass of the loop ends.
            const auto listener = control.widget->onClick.AddListener([&clicks] { ++clicks; });
            engine::Input::SetSource(engine::ScriptedInput::Parse(
                "0 tap 0 " + std::to_string(control.centre.x) + " " + std::to_string(control.centre.y) + "\n",
                "tap script"));
            driver.RunFrames(4);
            control.widget->onClick.RemoveListener(listener);
            // Exactly one: 0 means the tap missed or was blocked, 2 means it fired twice.
            EXPECT_EQ(clicks, 1) << doc.templateName << " " << control.button;
        }
    }
}

// Edges in screen coordinates with y growing upwards, so bottom is the smaller y value.
struct Box {
    std::string name;
    float left, bottom, right, top;
};

// Strict comparisons let neighbours share an edge: spans 0 to 100 and 100 to 200 are apart because
// 100 < 100 is false.
bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// Screen templates: the documents under UI/ with a screen-space canvas at their root (the shared
// base parts are not screens).
std::vector<std::string> ScreenTemplates() {
    std::vector<std::string> names;
    for (const auto& [name, file] : engine::TemplateDocument::List(Templates / "UI")) {
        // rfind with position 0 matches only at the start, so "Base/X" is skipped while
        // "Menu/Base/X" is kept. The canvas condition is not tested here; the test checks it once
        // the screen is built.
        if (name.rfind("Base/", 0) != 0) {
            names.push_back("UI/" + name);
        }
    }
    return names;
}

TEST_F(ScreenControlsTest, EveryScreenTemplateKeepsItsControlsApartAndOnTheScreenAtBothSizes) {
    // Both sizes are 16:9, so this exercises scaling, not a change of screen shape.
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{1600, 900}}) {
        Use(width, height);
        for (const std::string& name : ScreenTemplates()) {
            engine::Ref<engine::GameObject> screen = BuildScreen(name);
            ASSERT_TRUE(screen) << name;
            engine::Ref<engine::Canvas> canvas = screen->GetComponent<engine::Canvas>();
            if (!canvas || canvas->renderMode == engine::RenderMode::WorldSpace) {
                engine::Object::DestroyImmediate(screen);
                continue;
            }
            std::vector<Box> boxes;
            for (const auto& widget : screen->GetComponentsInChildren<engine::Selectable>(false)) {
                if (!widget->interactable) {
                    continue; // a progress bar shown, not touched
                }
                // Corners 0 and 2 are taken as bottom-left and top-right, which describes the
                // whole rectangle only while the widget is not rotated.
                const auto corners = engine::RectTransform::Of(widget->gameObject())->worldCorners();
                boxes.push_back(
                    {widget->gameObject()->name(), corners[0].x, corners[0].y, corners[2].x, corners[2].y});
            }
            const std::string at =
                name + " at " + std::to_string(width) + "x" + std::to_string(height) + ": ";
            for (size_t i = 0; i < boxes.size(); ++i) {
                const Box& box = boxes[i];
                // Touching the border is allowed: at width 1280 a right edge of 1280 passes and
                // 1281 fails.
                EXPECT_TRUE(box.left >= 0 && box.bottom >= 0 && box.right <= width && box.top <= height)
                    << at << box.name << " leaves the screen";
                // Starting at i + 1 compares each pair once and never a box with itself: three
                // boxes give 0-1, 0-2 and 1-2. A control nested inside another counts as an
                // overlap too.
                for (size_t j = i + 1; j < boxes.size(); ++j) {
                    EXPECT_FALSE(Overlap(box, boxes[j])) << at << box.name << " overlaps " << boxes[j].name;
                }
            }
            engine::Object::DestroyImmediate(screen);
        }
    }
}

} // namespace
} // namespace game::tools
