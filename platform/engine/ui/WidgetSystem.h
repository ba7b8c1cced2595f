#pragma once

namespace engine {

// Plugs widgets and touch input into the frame: the frame's input step (step 1) samples the
// touches, lays the root canvases out for the current screen and routes pointer events.
class WidgetSystem {
public:
    // The input step as the frame runs it.
    static void RunInputStep();
    // Drops the input source, the touches and the pointers (test fixtures, with Runtime::Reset).
    static void Reset();
};

} // namespace engine
