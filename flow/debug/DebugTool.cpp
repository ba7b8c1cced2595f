/*
 * Forwards messages to the engine log and builds the tagged or formatted strings that go with
 * them. The colour overloads funnel through ColorMessage into HexColorMessage, so the tag's form
 * is defined in one place, and then call the plain overload of the same level. The text builders
 * have no side effects and can be used without logging.
 */
#include "flow/debug/DebugTool.h"

#include "core/framework/utils/EnumNames.h"
#include "core/framework/utils/Utils.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Screen.h"
#include "services/abtest/ABTesting.h"
#include "services/device/DevicePerformanceUtil.h"
#include "ui/battle/FPSUIControl.h"

#include <cstdio>

namespace game {

namespace {

const char* LevelName(DevicePerformanceLevel level) {
    switch (level) {
    case DevicePerformanceLevel::Low:
        return "Low";
    case DevicePerformanceLevel::Mid:
        return "Mid";
    case DevicePerformanceLevel::High:
        return "High";
    }
    // Reached only by a value outside the three tiers, so AppInfoText gets a valid string even
    // then.
    return "Unknown";
}

} // namespace

void DebugTool::Log(std::string_view message) {
    engine::Log::Info(message);
}
// The context object is accepted for the caller's convenience but does not reach the log line.
void DebugTool::Log(std::string_view message, const engine::Ref<engine::Object>& context) {
    (void)context;
    engine::Log::Info(message);
}
void DebugTool::Warning(std::string_view message) {
    engine::Log::Warning(message);
}
void DebugTool::Warning(std::string_view message, const engine::Ref<engine::Object>& context) {
    (void)context;
    engine::Log::Warning(message);
}
void DebugTool::Error(std::string_view message) {
    engine::Log::Error(message);
}
void DebugTool::Error(std::string_view message, const engine::Ref<engine::Object>& context) {
    (void)context;
    engine::Log::Error(message);
}

void DebugTool::LogWithHexColor(std::string_view message, std::string_view hexColor) {
    Log(HexColorMessage(message, hexColor));
}
void DebugTool::Log(std::string_view message, const engine::Color& color) {
    Log(ColorMessage(message, color));
}
void DebugTool::Warning(std::string_view message, const engine::Color& color) {
    Warning(ColorMessage(message, color));
}
void DebugTool::LogTrueFalse(std::string_view message, bool flag) {
    // The Color argument selects the tagging overload, which in turn calls the plain one.
    Log(message, flag ? engine::Color::green() : engine::Color::red());
}

void DebugTool::ShowAppInfo() {
    FPSUIControl::Instance()->ShowTipsUI(AppInfoText());
}

std::string DebugTool::HexColorMessage(std::string_view message, std::string_view hexColor) {
    return "<color=" + std::string(hexColor) + ">" + std::string(message) + "</color>";
}

std::string DebugTool::ColorMessage(std::string_view message, const engine::Color& color) {
    // Converts the float channels to bytes first, since the tag needs two hex digits for each.
    // Bytes 255, 128, 0 become "#FF8000"; alpha is dropped.
    const engine::Color32 bytes(color);
    // Six digits and the terminator take seven of the eight characters.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", bytes.r, bytes.g, bytes.b);
    return HexColorMessage(message, std::string("#") + hex);
}

std::string DebugTool::AppInfoText() {
    char dpi[32];
    // %g drops trailing zeros, so a density of 96 prints as "96", where std::to_string would give
    // "96.000000".
    std::snprintf(dpi, sizeof dpi, "%g", static_cast<double>(Utils::ScreenDPI()));
    return std::string("DPI:") + dpi + ", AB:" + std::to_string(ABTesting::GetPickedId()) +
           ", LV:" + LevelName(DevicePerformanceUtil::Level()) +
           "\nScreen:" + std::to_string(engine::Screen::width()) + "," +
           std::to_string(engine::Screen::height());
}

} // namespace game
