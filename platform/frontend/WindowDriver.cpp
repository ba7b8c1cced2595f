/*
 * Ties the window, drawer, sound, input and engine into one loop. RunUntil polls events, asks how
 * many steps are due, runs them and then shows one frame, until something stops it. Sound and
 * input may be absent, so their pointers are tested before use.
 */
#include "platform/frontend/WindowDriver.h"

#include "platform/engine/frame/Frame.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Screen.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

std::filesystem::path WindowDriver::DefaultFontFile() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

WindowDriver::Settings WindowDriver::Settings::Quiet(std::filesystem::path data) {
    Settings settings;
    settings.data = std::move(data);
    settings.fontFile = DefaultFontFile();
    settings.paced = false;
    settings.sound = false;
    settings.deviceInput = false;
    return settings;
}

// Members are built in declaration order, so the window's OpenGL context is current while the
// drawer is built. They are destroyed in reverse, so the drawer goes before the window.
WindowDriver::WindowDriver(const Settings& settings)
    : window(std::make_unique<Window>(settings.title, settings.width, settings.height)),
      drawer(std::make_unique<FrameDrawer>(settings.data / "Textures", settings.fontFile)),
      paced(settings.paced), catchUp(realStep(), settings.maxStepsPerFrame) {
    Screen::SetSize(window->width(), window->height());
    if (settings.sound) {
        sound = std::make_unique<SoundPlayer>(settings.data / "Clips");
    }
    if (settings.deviceInput) {
        try {
            input = std::make_shared<DeviceInput>(
                KeyTouchTable::Load(settings.data / "Input" / "KeyboardTouches.json"));
        } catch (const KeyTouchTableError& error) {
            Log::Error(std::string(error.what()) + "; the keyboard touches nothing");
            input = std::make_shared<DeviceInput>(KeyTouchTable{});
        }
        input->SetWindowSize(window->width(), window->height());
        Input::SetSource(input);
    }
}

WindowDriver::~WindowDriver() {
    // A source that someone else has installed since then is left in place.
    if (input && Input::source() == input) {
        Input::SetSource(nullptr);
    }
}

namespace {

double WallNow() {
    // The steady clock never runs backwards; its zero point is arbitrary, so only differences
    // between readings count.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

bool WindowDriver::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            // The queue is still drained after this, and the flag stays set, so later calls return
            // false as well.
            windowClosed = true;
        } else if (input) {
            input->Handle(event);
        }
    }
    if (windowClosed) {
        return false;
    }
    Screen::SetSize(window->width(), window->height());
    if (input) {
        input->SetWindowSize(window->width(), window->height());
    }
    return true;
}

int WindowDriver::StepsDue() {
    if (!paced) {
        return 1;
    }
    for (;;) {
        if (const int steps = catchUp.StepsAt(WallNow()); steps > 0) {
            return steps;
        }
        // After the sleep the clock is read again, and if no step is due yet the loop waits once
        // more.
        std::this_thread::sleep_for(std::chrono::duration<double>(catchUp.nextDue() - WallNow()));
    }
}

bool WindowDriver::Step() {
    Frame::Run(realStep());
    if (Application::isQuitRequested()) {
        // The request is used up here, so it does not also end a later RunUntil.
        Application::ClearQuitRequest();
        return false;
    }
    return true;
}

void WindowDriver::Show() {
    if (input) {
        input->ApplyPointerSettings(Input::pointerLocked(), Input::pointerVisible());
    }
    drawer->Draw(++frames);
    window->Present();
    if (sound) {
        sound->Update();
    }
}

int64_t WindowDriver::RunUntil(const std::function<bool()>& done, int64_t maxSteps) {
    catchUp.Start(WallNow());
    int64_t run = 0;
    bool stop = false;
    while (!stop && run < maxSteps && PollEvents()) {
        // A batch never passes the limit: with maxSteps 10, 8 steps run and 4 due, only 2 are run.
        const int64_t steps = std::min<int64_t>(StepsDue(), maxSteps - run);
        for (int64_t i = 0; i < steps && !stop; ++i) {
            ++run;
            // The step that asks to quit still counts, and `done` is not called after it. The
            // batch is shown either way.
            stop = !Step() || done();
        }
        Show();
    }
    return run;
}

} // namespace engine
