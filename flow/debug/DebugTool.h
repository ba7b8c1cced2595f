#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"

#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace game {

// The development logging facade: messages go to the engine's log at their level (switched off
// at boot, so a release run shows nothing), optionally wrapped in a colour tag.
class DebugTool {
public:
    static void Log(std::string_view message);
    static void Log(std::string_view message, const engine::Ref<engine::Object>& context);
    static void Warning(std::string_view message);
    static void Warning(std::string_view message, const engine::Ref<engine::Object>& context);
    static void Error(std::string_view message);
    static void Error(std::string_view message, const engine::Ref<engine::Object>& context);

    // "<color=" + hexColor + ">" + message + "</color>"
    static void LogWithHexColor(std::string_view message, std::string_view hexColor);
    // "<color=#RRGGBB>" + message + "</color>", upper-case digits
    static void Log(std::string_view message, const engine::Color& color);
    static void Warning(std::string_view message, const engine::Color& color);
    // Green when flag is true, red when false.
    static void LogTrueFalse(std::string_view message, bool flag);

    static void SetCursorLockState(bool able) { (void)able; }
    // A tip with the screen density, the A/B group, the device tier and the screen size.
    static void ShowAppInfo();

    static std::string HexColorMessage(std::string_view message, std::string_view hexColor);
    static std::string ColorMessage(std::string_view message, const engine::Color& color);
    static std::string AppInfoText();
};

} // namespace game
