/*
 * Keeps the screen's size, density and sleep time-out as one process-wide record that setters
 * overwrite and getters read back unchecked.
 */
#include "platform/engine/system/Screen.h"

namespace engine {

namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 0.0f;
    int sleepTimeout = 0;
};

// Built on first use, so a call during another file's static initialisation still finds the
// defaults.
ScreenState& State() {
    static ScreenState state;
    return state;
}

} // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}
void Screen::SetSize(int width, int height) {
    State().width = width;
    State().height = height;
}
void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}
int Screen::sleepTimeout() {
    return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int seconds) {
    State().sleepTimeout = seconds;
}

} // namespace engine
