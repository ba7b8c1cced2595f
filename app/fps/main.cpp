// The game executable. For now it runs the engine headless on an empty scene; the game's boot
// comes with its own change.

#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/scene/SceneManager.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void PrintUsage() {
    std::puts("usage: fps [--headless] [--seconds N]\n"
              "  --headless   run without a window on a fixed 1/60 s step (the default and only mode)\n"
              "  --seconds N  stop after N seconds of game time (default 1)\n"
              "  --help       this text");
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 1.0;
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        if (option == "--help") {
            PrintUsage();
            return 0;
        }
        if (option == "--headless") {
            continue;
        }
        if (option == "--seconds" && i + 1 < argc) {
            char* end = nullptr;
            seconds = std::strtod(argv[++i], &end);
            if (end == argv[i] || *end != '\0' || !(seconds >= 0.0)) {
                std::fprintf(stderr, "fps: --seconds needs a number >= 0, not '%s'\n", argv[i]);
                return 2;
            }
            continue;
        }
        std::fprintf(stderr, "fps: unknown option '%s'\n", argv[i]);
        PrintUsage();
        return 2;
    }

    engine::SceneManager::RegisterScene("Empty", [] {});
    engine::SceneManager::LoadScene("Empty");
    engine::HeadlessDriver driver;
    int64_t frames = driver.RunSeconds(seconds);
    std::printf("fps: ran %lld headless frames on an empty scene; the game's boot is not in yet\n",
                static_cast<long long>(frames));
    return 0;
}
