// The game executable: boots the game from the splash scene and runs it on the fixed 1/60 s
// step, in a window when one can be opened (and the build has the front end), otherwise
// headless; either way it tells the game's story on standard output.

#include "flow/boot/DevelopmentBattle.h"
#include "flow/boot/DevelopmentShowcase.h"
#include "flow/boot/GameLauncher.h"
#include "flow/boot/Global.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/input/KeyTouches.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/save/SaveFolderLock.h"
#include "platform/engine/system/Clock.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlainDecimal.h"
#include "services/device/AppUtils.h"

#ifdef FPS_WINDOW
#include "platform/frontend/WindowDriver.h"
#endif

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

// What the command line asked for. An empty path or text means the option was not given; Run fills
// in the data and save folders. secondsGiven tells a typed 60 from the default 60, because a
// window without a screenshot request is stopped by time only when the length was given.
struct Options {
    std::filesystem::path data;
    std::filesystem::path save;
    std::string input;
    double seconds = 60.0;
    bool secondsGiven = false;
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::filesystem::path screenshot;
    std::optional<int32_t> seed;
    std::optional<game::DevelopmentBattle> battle;
    std::string showcase;
};

// A run longer than this is a typing error, not a test (and its frame count would overflow).
constexpr double MaxSeconds = 1'000'000.0;

void PrintUsage() {
    std::puts(
        "usage: fps [--headless] [--window WxH] [--screenshot FILE] [--seconds N] [--seed N]\n"
        "           [--data DIR] [--save DIR] [--input FILE] [--battle MODE[:LEVEL]]\n"
        "  --headless     run without a window (the default where no window can be opened)\n"
        "  --window WxH   the screen's size in pixels, in a window or headless (default 1280x720)\n"
        "  --screenshot FILE  write the last frame shown as a PNG picture, then quit (needs a window)\n"
        "  --seconds N    stop after N seconds of game time, 0 to 1000000 (default: 60 headless, until\n"
        "                 closed in a window)\n"
        "  --seed N       start the random stream from N (default: from the clock; the log's\n"
        "                 first lines give the seed, which replays a run with the same input)\n"
        "  --data DIR     the packaged data folder (default: the build tree's content folder)\n"
        "  --save DIR     the writable data folder (default: $XDG_DATA_HOME/fps or ~/.local/share/fps);\n"
        "                 one game at a time holds it\n"
        "  --input FILE   scripted touches, keys and pointer events, one a line (every line is listed\n"
        "                 under \"Scripted input\" in README.md; places as in its Controls table)\n"
        "  --battle MODE[:LEVEL]  (development) start a battle right after boot: the campaign level\n"
        "                 LEVEL, the saved tower floor, or an arena mode on its map LEVEL (from 1;\n"
        "                 default any) with a roster drawn as match-making does\n"
        "  --showcase NAME  (development) in place of the menu, the model stage shows the weapon\n"
        "                 or prop NAME (\"AWP\", \"Grenade\") or the character model NAME (\"SWAT_VB\")\n"
        "                 holding its main-slot gun; WeaponUI opens the weapon screen, StoreUI\n"
        "                 the store, CharacterUI the character screen, BattleReadyUI the\n"
        "                 battle-ready screen\n"
        "  --help         this text");
    std::printf("battle modes: %s\n", game::DevelopmentBattle::ModeNames().c_str());
}

// The Linux /proc link names the running program even when argv[0] is a bare name found through
// PATH. Where the link cannot be read, argv[0] is taken relative to the working folder.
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
        // An option that needs a value fails its test when it comes last, and so falls through to
        // the "unknown option or missing value" message at the end of the loop.
        const bool hasValue = i + 1 < argc;
        if (option == "--help") {
            PrintUsage();
            helpShown = true;
            return 0;
        }
        if (option == "--headless") {
            options.headless = true;
            continue;
        }
        if (option == "--window" && hasValue) {
            // The index moves onto the value here, so argv[i] in the message below is the text
            // that was typed.
            const std::string_view size = argv[++i];
            const size_t cross = size.find('x');
            // "1280x720" splits at the first x into 1280 and 720. Without an x, w stays empty and
            // h is then not parsed: cross + 1 would wrap to 0 and read the whole text as the
            // height.
            const std::optional<double> w =
                cross == std::string_view::npos
                    ? std::nullopt
                    : engine::ParsePlainDecimal(size.substr(0, cross), false, false);
            const std::optional<double> h =
                w ? engine::ParsePlainDecimal(size.substr(cross + 1), false, false) : std::nullopt;
            const bool isPlain = w && h;
            // isPlain is tested first, so an empty optional is not read. The range is checked on
            // the doubles, because converting a value too large for int has no defined result.
            if (!isPlain || *w < 64 || *h < 64 || *w > 8192 || *h > 8192) {
                std::fprintf(stderr, "fps: --window needs a size WxH from 64x64 to 8192x8192, not '%s'\n",
                             argv[i]);
                return 2;
            }
            options.width = static_cast<int>(*w);
            options.height = static_cast<int>(*h);
            continue;
        }
        if (option == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
            continue;
        }
        if (option == "--seconds" && hasValue) {
            // Text that does not parse becomes -1, which the range test refuses like any other
            // negative number. The test asks for "not inside the range", so a NaN would be refused
            // as well.
            options.seconds = engine::ParsePlainDecimal(argv[++i], true, false).value_or(-1.0);
            if (!(options.seconds >= 0.0 && options.seconds <= MaxSeconds)) {
                std::fprintf(stderr, "fps: --seconds needs a number from 0 to %.0f, not '%s'\n", MaxSeconds,
                             argv[i]);
                return 2;
            }
            options.secondsGiven = true;
            continue;
        }
        if (option == "--seed" && hasValue) {
            const std::optional<double> seed = engine::ParsePlainDecimal(argv[++i], false, true);
            // A double holds each 32-bit integer exactly, so the comparison with the limits is not
            // blurred by rounding. It has to come before the cast, which is undefined for values
            // out of range.
            if (!seed || *seed < std::numeric_limits<int32_t>::min() ||
                *seed > std::numeric_limits<int32_t>::max()) {
                std::fprintf(stderr, "fps: --seed needs a whole number in the 32-bit range, not '%s'\n",
                             argv[i]);
                return 2;
            }
            options.seed = static_cast<int32_t>(*seed);
            continue;
        }
        if (option == "--battle" && hasValue) {
            std::string error;
            options.battle = game::DevelopmentBattle::Parse(argv[++i], error);
            // A text that Parse cannot use ends the run here with its reason. One that parses can
            // still be turned down later, through Refusal.
            if (!options.battle) {
                std::fprintf(stderr, "fps: --battle: %s\n", error.c_str());
                return 2;
            }
            continue;
        }
        if (option == "--showcase" && hasValue) {
            options.showcase = argv[++i];
            continue;
        }
        if ((option == "--data" || option == "--save" || option == "--input") && hasValue) {
            std::string value = argv[++i];
            // In Options an empty text means "not given", so an empty value would silently become
            // the default folder or no script. The index already stands on the value, hence argv[i
            // - 1] for the option's name.
            if (value.empty()) {
                std::fprintf(stderr, "fps: %s needs a path, not an empty text\n", argv[i - 1]);
                return 2;
            }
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
        // A string_view need not end in a zero byte, so the length is passed along with the text.
        std::fprintf(out, "%s%.*s\n", mark, static_cast<int>(message.size()), message.data());
        // Flushed after each line, so a pipe or a file shows it at once and lines already written
        // are not lost if the process dies.
        std::fflush(out);
    });
}

// Game time stands still while the game is paused: a cap on frames ends such a run too.
int64_t FrameCap(double seconds, double step) {
    // Four times the frames the game time needs, and 60 more: a time worth 3600 frames gives a cap
    // of 14460. With 0 seconds the 60 remain.
    return static_cast<int64_t>(std::ceil(seconds / step)) * 4 + 60;
}

bool RunDone(const Options& options) {
    // A window opened with neither --seconds nor --screenshot is not ended by time. A screenshot
    // without a given length is taken after the default 60 seconds.
    const bool bounded = options.secondsGiven || options.headless || !options.screenshot.empty();
    return bounded && engine::Time::timeAsDouble() >= options.seconds;
}

// Start-up failed, or the development battle asked for was refused.
bool Stopped() {
    // Asked by the loops of both kinds of run, so either condition ends them early. Run asks again
    // afterwards to choose the message and the exit status.
    return game::GameLauncher::StartUpFailed() || !game::DevelopmentBattle::Refusal().empty();
}

void RunHeadless(const Options& options) {
    engine::RenderSystem::SetRecording(false); // nothing is drawn, so nothing is recorded
    engine::HeadlessDriver driver;
    // A headless run needs no test for a given length, since options.seconds holds 60 by default.
    // The frame cap ends it when the game time stops advancing.
    driver.RunUntil([&options] { return engine::Time::timeAsDouble() >= options.seconds || Stopped(); },
                    FrameCap(options.seconds, driver.realStep()));
}

// A script's keys touch as the window's keyboard does, by the packaged key table.
std::shared_ptr<engine::InputSource> WithKeyTouches(std::shared_ptr<engine::ScriptedInput> script,
                                                    const std::filesystem::path& data) {
    engine::KeyTouchTable table;
    try {
        table = engine::KeyTouchTable::Load(data / "Input" / "KeyboardTouches.json");
    } catch (const engine::KeyTouchTableError& error) {
        // The table keeps its default state when the file cannot be used, and the run goes on with
        // the rest of the script.
        engine::Log::Error(std::string(error.what()) + "; the script's keys touch nothing");
    }
    return std::make_shared<engine::KeyTouchInput>(std::move(script), std::move(table));
}

// How the attempt at a window ended. NoWindow sends Run on to the headless loop; ScreenshotFailed
// turns into exit status 1, unless a failed start-up or a refused battle is reported first.
enum class WindowRun { NoWindow, Done, ScreenshotFailed };

#ifdef FPS_WINDOW
// The game's window, or null (and a line saying why, when one was wanted) where none opens.
std::unique_ptr<engine::WindowDriver> OpenWindow(const Options& options, bool scriptedInput) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // With neither variable holding a text there is no X11 or Wayland display to open a window on.
    // That case and --headless return without a message, unlike the failure below.
    if (options.headless ||
        ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0'))) {
        return nullptr;
    }
    engine::WindowDriver::Settings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.data = options.data;
    settings.fontFile = engine::WindowDriver::DefaultFontFile();
    settings.deviceInput = !scriptedInput; // a script drives the touches on its own
    // A driver that cannot be built is not the end of the run: its exception becomes null and the
    // game goes on headless. Only a requested screenshot makes that an error, in Run.
    try {
        return std::make_unique<engine::WindowDriver>(settings);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fps: no window (%s); running headless\n", error.what());
        return nullptr;
    }
}
#endif

// Runs the game in a window when one opens.
WindowRun RunInWindow(const Options& options, bool scriptedInput) {
#ifdef FPS_WINDOW
    std::unique_ptr<engine::WindowDriver> driver = OpenWindow(options, scriptedInput);
    if (!driver) {
        return WindowRun::NoWindow;
    }
    const bool bounded = options.secondsGiven || !options.screenshot.empty();
    // Without a given length or a screenshot the cap is the largest count there is, so in practice
    // frames do not end the run either.
    const int64_t cap = bounded ? FrameCap(options.seconds, driver->realStep()) : INT64_MAX;
    driver->RunUntil([&options] { return RunDone(options) || Stopped(); }, cap);
    if (options.screenshot.empty()) {
        return WindowRun::Done;
    }
    // Taken after the loop has ended, so the picture is the last frame shown. A failure is caught
    // here and not left to main, so that Run still gets to Suspend and its reports.
    try {
        driver->Screenshot().Write(options.screenshot);
        std::printf("fps: screenshot \"%s\"\n", options.screenshot.c_str());
        return WindowRun::Done;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fps: %s\n", error.what());
        return WindowRun::ScreenshotFailed;
    }
#else
    (void)options;
    (void)scriptedInput;
    // A build without the front end answers as if no window could be opened, so Run needs no case
    // of its own for it.
    return WindowRun::NoWindow;
#endif
}

// Checks the options and loads the script before it locks the save folder, and starts the game
// only once the lock is held. Status 2 means the request could not be met (bad option, unusable
// script, no window for a screenshot, refused battle); status 1 means the save folder, the
// start-up or the screenshot failed; 0 is help or a normal end.
int Run(int argc, char** argv) {
    Options options;
    bool helpShown = false;
    // Help and a bad option both end here. Help has status 0, which otherwise means "go on", so it
    // needs the separate flag.
    if (int status = ParseOptions(argc, argv, options, helpShown); status != 0 || helpShown) {
        return status;
    }
    // This pair of options would fail later for want of a window; testing it here refuses it
    // before the game is started.
    if (options.headless && !options.screenshot.empty()) {
        std::fprintf(stderr, "fps: --screenshot needs a window, and --headless asks for none\n");
        return 2;
    }
    if (options.data.empty()) {
        // The default folder lies next to the executable's own folder: a program at /build/bin/fps
        // reads /build/content.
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
    // One game at a time on a save folder: a second would read the first's half-played state.
    const std::optional<engine::SaveFolderLock> saveLock = engine::SaveFolderLock::TryLock(options.save);
    // saveLock is a local of Run, so it is still there when Suspend is called and goes only when
    // Run returns.
    if (!saveLock) {
        std::fprintf(stderr, "fps: the save folder \"%s\" is in use by another game (or cannot be locked)\n",
                     options.save.c_str());
        return 1;
    }
    // Set before Start, so the lines logged during start-up already take this route.
    RouteLog();
    std::printf("fps: data \"%s\", save \"%s\"\n", options.data.c_str(), options.save.c_str());

    // Both requests go in before Start. Whether the battle is accepted shows only during the run,
    // through Refusal.
    if (options.battle) {
        game::DevelopmentBattle::Request(*options.battle);
    }
    if (!options.showcase.empty()) {
        game::DevelopmentShowcase::Request(options.showcase);
    }
    game::GameLauncher::Folders folders{options.data, options.data, options.save};
    // draws the seed from the clock when none is given
    game::GameLauncher::Start(folders, input ? WithKeyTouches(input, options.data) : nullptr, options.seed,
                              {options.width, options.height});
    engine::Clock::FollowFrames();
    const WindowRun windowed = RunInWindow(options, input != nullptr);
    if (windowed == WindowRun::NoWindow) {
        // OpenWindow may have given up without a word, so the missing picture is explained here; a
        // headless run could not make one.
        if (!options.screenshot.empty()) {
            std::fprintf(stderr, "fps: --screenshot needs a window, and none could be opened\n");
            return 2;
        }
        // nobody to see a browser: links are logged instead of opened
        game::AppUtils::SetLinkRecorder([](const std::string& url) {
            engine::Log::Game(engine::LogLevel::Info, "link recorded: " + url);
        });
        RunHeadless(options);
    }
    // Comes before the failure tests, so the early returns below do not skip it, and it serves the
    // windowed and the headless run alike.
    game::GameLauncher::Suspend();
    if (game::GameLauncher::StartUpFailed()) {
        std::fprintf(stderr, "fps: start-up failed: %s\n", game::Global::StartUpError.c_str());
        return 1;
    }
    if (!game::DevelopmentBattle::Refusal().empty()) {
        std::fprintf(stderr, "fps: %s\n", game::DevelopmentBattle::Refusal().c_str());
        return 2;
    }
    std::printf("fps: stopped after %.3f s of game time\n", engine::Time::timeAsDouble());
    // Looked at last: a failed start-up or a refused battle has already returned with its own
    // message.
    return windowed == WindowRun::ScreenshotFailed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    // The engine catches what a component or routine throws; anything left (the launcher, a
    // driver) ends the run with its reason and an exit status, never an abort.
    try {
        // Having a handler here also means the stack is unwound, so Run's locals, the save
        // folder's lock among them, are destroyed. Without one the program would terminate and
        // might skip that.
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fps: stopped by an error: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "fps: stopped by an error of unknown type\n");
    }
    return 1;
}
