#pragma once

#include "platform/frontend/DeviceInput.h"
#include "platform/frontend/FrameDrawer.h"
#include "platform/frontend/SoundPlayer.h"
#include "platform/frontend/Window.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// Runs the engine in a window: the same fixed real step per frame as headless (1/60 s), paced to
// the wall clock when `paced`; after each frame the window shows it and the sound follows it.
// Mouse and keyboard become touches (DeviceInput, installed as the input source). Closing the
// window ends the run like Application::Quit.
class WindowDriver {
public:
    struct Settings {
        int width = 1280;
        int height = 720;
        std::string title = "fps";
        std::filesystem::path data;     // packaged data: Textures/, Clips/, Input/
        std::filesystem::path fontFile; // the text font
        bool paced = true;
        bool sound = true;
        // Installs the keyboard table as the input source (otherwise input is left as it is).
        bool deviceInput = true;

        // Unpaced, silent, input left alone, with the system font: tests and benchmarks.
        static Settings Quiet(std::filesystem::path data);
    };

    // Throws WindowError when no window can be opened.
    explicit WindowDriver(const Settings& settings);
    ~WindowDriver();

    double realStep() const { return 1.0 / 60.0; }
    // Runs frames until `done` holds after one, the window closes or Quit is asked; at most
    // `maxFrames`. Returns the number of frames run.
    int64_t RunUntil(const std::function<bool()>& done, int64_t maxFrames);
    // The last frame as shown.
    PngImage Screenshot() const { return window->ReadPixels(); }
    bool closed() const { return windowClosed; }

    // The font Debian's fonts-dejavu-core installs.
    static std::filesystem::path DefaultFontFile();

private:
    bool RunOne();

    std::unique_ptr<Window> window;
    std::unique_ptr<FrameDrawer> drawer;
    std::unique_ptr<SoundPlayer> sound;
    std::shared_ptr<DeviceInput> input;
    bool paced = true;
    bool windowClosed = false;
    int64_t frames = 0;
};

} // namespace engine
