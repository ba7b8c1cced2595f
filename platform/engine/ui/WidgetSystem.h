#pragma once

namespace engine {

// Plugs widgets and touch input into the frame: one input hook (frame step 1) that samples the
// touches, lays the root canvases out for the current screen and routes pointer events. Installed
// by the first canvas or input source; stays for the process (hooks outlive Runtime::Reset).
class WidgetSystem {
public:
    static void EnsureInstalled();
    // The input step as the hook runs it.
    static void RunInputStep();
    // Drops the input source, the touches and the pointers (test fixtures, with Runtime::Reset).
    static void Reset();
};

} // namespace engine
