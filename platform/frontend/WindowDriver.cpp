#include "platform/frontend/WindowDriver.h"

#include "platform/engine/frame/Frame.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Screen.h"

#include <SDL2/SDL.h>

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

WindowDriver::WindowDriver(const Settings& settings)
    : window(std::make_unique<Window>(settings.title, settings.width, settings.height)),
      drawer(std::make_unique<FrameDrawer>(settings.data / "Textures", settings.fontFile)),
      paced(settings.paced) {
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
    if (input && Input::source() == input) {
        Input::SetSource(nullptr);
    }
}

bool WindowDriver::RunOne() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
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
    Frame::Run(realStep());
    if (input) {
        input->ApplyPointerSettings(Input::pointerLocked(), Input::pointerVisible());
    }
    drawer->Draw(++frames);
    window->Present();
    if (sound) {
        sound->Update();
    }
    if (Application::isQuitRequested()) {
        Application::ClearQuitRequest();
        return false;
    }
    return true;
}

int64_t WindowDriver::RunUntil(const std::function<bool()>& done, int64_t maxFrames) {
    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(realStep()));
    auto next = Clock::now();
    int64_t run = 0;
    while (run < maxFrames) {
        ++run;
        if (!RunOne() || done()) {
            break;
        }
        if (paced) {
            next += step;
            const auto now = Clock::now();
            if (next > now) {
                std::this_thread::sleep_until(next);
            } else if (now - next > step * 10) {
                next = now; // far behind (a stall): do not race to catch up
            }
        }
    }
    return run;
}

} // namespace engine
