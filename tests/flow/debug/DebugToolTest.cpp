/*
 * Checks the debug facade through its visible results: log lines gathered by a LogCapture, and the
 * tip that ShowAppInfo opens, read from a ScreenJournal. The frame-rate label runs under a
 * HeadlessDriver and is read back from what the GUI drew. The log switch, the AB store, the asset
 * data and the runtime are shared by the whole process, so the order of set-up and clean-up calls
 * matters in these tests.
 */
#include "flow/debug/DebugTool.h"

#include "flow/boot/GameComponents.h"
#include "flow/debug/DebugFPS.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/save/SaveStore.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/GUI.h"
#include "services/abtest/ABTesting.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScreenJournal.h"
#include "tests/support/ShippedCatalogue.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(DebugToolTest, ColourFormsWrapTheMessageInAColourTag) {
    engine::Log::SetEnabled(true);
    engine::LogCapture log;
    DebugTool::LogTrueFalse("ready", false);
    DebugTool::LogTrueFalse("ready", true);
    // The green part is 0.5 * 255 = 127.5 and has to come out as 128, hex 80; cutting off the
    // fraction would give 7F.
    DebugTool::Log("tint", engine::Color(1.0f, 0.5f, 0.0f));
    DebugTool::LogWithHexColor("hex", "#12ab34");
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0].message, "<color=#FF0000>ready</color>");
    EXPECT_EQ(log.Lines()[1].message, "<color=#00FF00>ready</color>");
    EXPECT_EQ(log.Lines()[2].message, "<color=#FF8000>tint</color>") << "upper-case digits, alpha dropped";
    EXPECT_EQ(log.Lines()[3].message, "<color=#12ab34>hex</color>");
}

TEST(DebugToolTest, TheFacadeIsSilentOnceTheEngineLogIsOff) {
    engine::LogCapture log;
    engine::Log::SetEnabled(false);
    DebugTool::Error("boom");
    DebugTool::Warning("careful", engine::Color::yellow());
    // Switched on again before the check, since the switch is shared and would silence the tests
    // that run later.
    engine::Log::SetEnabled(true);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(DebugToolTest, TheAppInfoTipNamesDensityGroupTierAndScreen) {
    testing_support::ScratchFolder folder;
    engine::SaveStore store(folder.File("save.db"));
    ABTesting::SetStore(&store);
    ABTesting::Init();
    testing_support::ScreenJournal screens;
    engine::Screen::SetSize(1920, 1080);
    GameComponents::Register();
    engine::TemplateDocument::RegisterFolder(std::filesystem::path(FPS_SOURCE_DIR) / "content" / "templates");
    testing_support::UseShippedCatalogue(); // the tip's template
    DebugTool::ShowAppInfo();
    ASSERT_EQ(screens.opened.size(), 1u);
    const std::string& tip = screens.opened.front();
    EXPECT_NE(tip.find("DPI:"), std::string::npos) << tip;
    // The group is read back from ABTesting, so the check holds whichever group Init picked.
    EXPECT_NE(tip.find(", AB:" + std::to_string(ABTesting::GetPickedId())), std::string::npos) << tip;
    EXPECT_NE(tip.find(", LV:"), std::string::npos) << tip;
    EXPECT_NE(tip.find("\nScreen:1920,1080"), std::string::npos) << tip;
    // ABTesting was given the address of a local, which must be taken back before the store is
    // destroyed.
    ABTesting::SetStore(nullptr);
    AssetsData::Reset();
}

TEST(DebugFPSTest, TheLabelIsDrawnEveryPassAndAnInactiveOneKeepsItsLastText) {
    engine::Runtime::Reset();
    engine::HeadlessDriver driver;
    engine::Ref<DebugFPS> label = DebugFPS::Instance();
    label->SetActive(true);
    driver.RunFrames(10);
    // Many passes have run by the time this is called, yet one label is expected, so the list has
    // to hold the latest pass alone. With no label it returns an empty one, and the comparison
    // fails without reading past the end.
    auto drawn = [] {
        const std::vector<engine::GUILabel>& labels = engine::GUI::drawnLabels();
        EXPECT_EQ(labels.size(), 1u);
        return labels.empty() ? engine::GUILabel{} : labels.back();
    };
    EXPECT_EQ(drawn().text, "60.00");
    EXPECT_EQ(drawn().style.fontSize, 50);
    EXPECT_EQ(drawn().position,
              engine::Rect(static_cast<float>(engine::Screen::width() / 2),
                           static_cast<float>(engine::Screen::height() / 2), 200.0f, 200.0f));

    label->SetActive(false);
    // At half the frame rate a refresh would change the text, so an unchanged 60.00 shows that
    // none took place.
    engine::HeadlessDriver slower(1.0 / 30.0);
    slower.RunSeconds(1.0);
    EXPECT_EQ(drawn().text, "60.00") << "not refreshed while inactive, still drawn";
    label->SetActive(true);
    slower.RunSeconds(1.0);
    EXPECT_EQ(drawn().text, "30.00");
    engine::Runtime::Reset();
}

} // namespace
} // namespace game
