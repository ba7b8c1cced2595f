#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class InputSource;
}

namespace game {

// The screen the overlays lay out on until a window reports its own: a headless run has the
// size its window would have.
struct LaunchScreen {
    int width = 1280;
    int height = 720;
};

// Starts the game in this process: the engine's folders, the content, the scenes and the
// input, then the splash scene; the executable, the scenario tests and the boot benchmark
// all start it this way.
class GameLauncher {
public:
    struct Folders {
        std::filesystem::path data;    // packaged read-only data (Configs/config.bin, ...)
        std::filesystem::path content; // authored documents (LocalData/, scenes/); in a build
                                       // tree the packaged folder holds them too
        std::filesystem::path save;    // writable data (the saved game)
    };

    // $XDG_DATA_HOME/fps, else $HOME/.local/share/fps, else ./fps-save.
    static std::filesystem::path DefaultSaveFolder();

    // Seeds the engine's random stream (`seed`, else one drawn from the clock, so runs differ),
    // logs "random seed <n>" as the run's first game line, sets the screen size and the folders
    // (the save folder is created), registers content and scenes, installs `input` (may be null)
    // and asks for the splash scene. Call once per engine reset. Answers the seed, which replays
    // the run.
    static int32_t Start(const Folders& folders, std::shared_ptr<engine::InputSource> input,
                         std::optional<int32_t> seed = std::nullopt, LaunchScreen screen = {});

    // Registers the sound clips the build generated (<data>/Clips/clips.json); a missing or bad
    // list is logged and leaves no clips. Start does it.
    static void RegisterClips(const std::filesystem::path& data);
    // Registers the sprites of the catalogue <content>/Sprites/SpriteCatalogue.json; a missing or
    // bad catalogue is logged and leaves no sprites. Start does it.
    static void RegisterSprites(const std::filesystem::path& content);
    // Installs the named input buttons of <content>/Input/Buttons.json; a missing or bad table is
    // logged and leaves no buttons. Start does it.
    static void RegisterInputButtons(const std::filesystem::path& content);

    // The application's pause hook, as on a device going to the background or quitting: the
    // boot writes the deferred saved values and the close time.
    static void Suspend();

    // Whether start-up stopped with an error (its text in Global::StartUpError).
    static bool StartUpFailed();
};

} // namespace game
