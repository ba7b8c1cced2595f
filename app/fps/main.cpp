// The game executable: boots the game from the splash scene and runs it headless on the
// deterministic clock, telling the game's story on standard output.

#include "core/flow/boot/GameLauncher.h"
#include "core/flow/boot/Global.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/system/Log.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct Options {
    std::filesystem::path data;
    std::filesystem::path save;
    std::string input;
    double seconds = 60.0;
};

void PrintUsage() {
    std::puts(
        "usage: fps [--headless] [--seconds N] [--data DIR] [--save DIR] [--input FILE]\n"
        "  --headless     run without a window on a fixed 1/60 s step (the default and only mode)\n"
        "  --seconds N    stop after N seconds of game time (default 60)\n"
        "  --data DIR     the packaged data folder (default: the build tree's content folder)\n"
        "  --save DIR     the writable data folder (default: $XDG_DATA_HOME/fps or ~/.local/share/fps)\n"
        "  --input FILE   scripted touches (see the engine's scripted input format)\n"
        "  --help         this text");
}

std::filesystem::path ExecutableFolder(const char* argv0) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        self = std::filesystem::absolute(argv0);
    }
    return self.parent_path();
}

// 0: go on; otherwise the exit status (help: 0 printed already, bad option: 2).
int ParseOptions(int argc, char** argv, Options& options, bool& helpShown) {
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--help") {
            PrintUsage();
            helpShown = true;
            return 0;
        }
        if (option == "--headless") {
            continue;
        }
        if (option == "--seconds" && hasValue) {
            char* end = nullptr;
            options.seconds = std::strtod(argv[++i], &end);
            if (end == argv[i] || *end != '\0' || !(options.seconds >= 0.0) ||
                !std::isfinite(options.seconds)) {
                std::fprintf(stderr, "fps: --seconds needs a number >= 0, not '%s'\n", argv[i]);
                return 2;
            }
            continue;
        }
        if ((option == "--data" || option == "--save" || option == "--input") && hasValue) {
            std::string value = argv[++i];
            if (option == "--data") {
                options.data = value;
            } else if (option == "--save") {
                options.save = value;
            } else {
                options.input = value;
            }
            continue;
        }
        std::fprintf(stderr, "fps: unknown option or missing value '%s'\n", argv[i]);
        PrintUsage();
        return 2;
    }
    return 0;
}

// Game lines on standard output, the rest (the engine's, while it is on) on standard error.
void RouteLog() {
    engine::Log::SetSink([](engine::LogLevel level, std::string_view channel, std::string_view message) {
        FILE* out = channel == "game" ? stdout : stderr;
        const char* mark = level == engine::LogLevel::Error     ? "error: "
                           : level == engine::LogLevel::Warning ? "warning: "
                                                                : "";
        std::fprintf(out, "%s%.*s\n", mark, static_cast<int>(message.size()), message.data());
        std::fflush(out);
    });
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    bool helpShown = false;
    if (int status = ParseOptions(argc, argv, options, helpShown); status != 0 || helpShown) {
        return status;
    }
    if (options.data.empty()) {
        options.data = ExecutableFolder(argv[0]).parent_path() / "content";
    }
    if (options.save.empty()) {
        options.save = game::GameLauncher::DefaultSaveFolder();
    }
    std::shared_ptr<engine::ScriptedInput> input;
    if (!options.input.empty()) {
        try {
            input = engine::ScriptedInput::LoadFile(options.input);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "fps: %s\n", error.what());
            return 2;
        }
    }
    RouteLog();
    std::printf("fps: data \"%s\", save \"%s\"\n", options.data.c_str(), options.save.c_str());

    game::GameLauncher::Folders folders{options.data, options.data, options.save};
    game::GameLauncher::Start(folders, input);
    engine::HeadlessDriver driver;
    const double seconds = options.seconds;
    // Game time stands still while the game is paused: the real-time cap ends such a run too.
    const auto maxFrames = static_cast<int64_t>(std::ceil(seconds / driver.realStep())) * 4 + 60;
    driver.RunUntil(
        [seconds] { return engine::Time::timeAsDouble() >= seconds || game::GameLauncher::StartUpFailed(); },
        maxFrames);
    game::GameLauncher::Suspend();
    if (game::GameLauncher::StartUpFailed()) {
        std::fprintf(stderr, "fps: start-up failed: %s\n", game::Global::StartUpError.c_str());
        return 1;
    }
    std::printf("fps: stopped after %.3f s of game time\n", engine::Time::timeAsDouble());
    return 0;
}
