#pragma once

#include "platform/engine/input/Touch.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The touches of the current frame, sampled from the installed input source at the start of
// every frame (frame step 1, before any Update). Each finger changes phase at most once a
// frame: a finger that goes down and up within one frame is Began in this frame and Ended in the
// next, so no tap is lost; several moves within a frame merge into one. A finger that is down
// and did not move is Stationary. Touches are listed in the order the fingers went down.
class Input {
public:
    static const std::vector<Touch>& touches();
    static int32_t touchCount();
    // The touch at `index` of touches(); out of range is reported and yields a default touch.
    static Touch GetTouch(int32_t index);
    // Screen size and DPI (engine::Screen; DPI 0 when unknown).
    static int32_t screenWidth();
    static int32_t screenHeight();
    static float screenDpi();

    // Installs the source touches come from (null: none); its clock starts now.
    static void SetSource(std::shared_ptr<InputSource> source);
    static const std::shared_ptr<InputSource>& source();

    // Frame step 1 (run by the widget system's input step).
    static void Sample();
    // No source, no touches, nothing pending (test fixtures).
    static void Reset();
};

} // namespace engine
