#pragma once

namespace engine {

// The screen the game draws to (headless: a phone-sized default).
class Screen {
public:
    static int width();
    static int height();
    // Dots per inch as the device reports it; 0 when unknown.
    static float dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);

    // Screen sleep time-out in seconds; `NeverSleep` keeps the screen awake.
    static constexpr int NeverSleep = -1;
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);
};

} // namespace engine
