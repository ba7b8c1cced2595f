#pragma once

#include "platform/frontend/DeviceInput.h"
#include "platform/frontend/FrameDrawer.h"
#include "platform/frontend/SoundPlayer.h"
#include "platform/frontend/StepCatchUp.h"
#include "platform/frontend/Window.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// Runs the engine in a window on the same fixed real step as headless (1/60 s). When `paced`,
// each drawn frame runs the steps the wall clock has moved on since the last (StepCatchUp, at
// most `maxStepsPerFrame`), so game time keeps up with the wall; unpaced, one step per drawn
// frame, exactly as headless. After each drawn frame the sound follows it.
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
        int maxStepsPerFrame = 4;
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
    // Runs steps until `done` holds after one, the window closes or Quit is asked; at most
    // `maxSteps`. The window shows the last step run. Returns the number of steps run.
    int64_t RunUntil(const std::function<bool()>& done, int64_t maxSteps);
    // The last frame as shown.
    PngImage Screenshot() const { return window->ReadPixels(); }
    bool closed() const { return windowClosed; }

    // The font Debian's fonts-dejavu-core installs.
    static std::filesystem::path DefaultFontFile();

private:
    bool PollEvents(); // false once the window is closed
    int StepsDue();    // waits until at least one step is due
    bool Step();       // false when Quit is asked
    void Show();

    std::unique_ptr<Window> window;
    std::unique_ptr<FrameDrawer> drawer;
    std::unique_ptr<SoundPlayer> sound;
    std::shared_ptr<DeviceInput> input;
    bool paced = true;
    StepCatchUp catchUp;
    bool windowClosed = false;
    int64_t frames = 0;
};

} // namespace engine
