#pragma once

#include "platform/engine/input/Keys.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the screen in the current frame. Positions are screen pixels from the lower
// left corner.
struct Touch {
    int32_t fingerId = 0;
    Vector2 position;
    // Where this finger went down.
    Vector2 rawPosition;
    // Movement since the last frame (zero in the frame it began).
    Vector2 deltaPosition;
    // Real seconds since the last frame.
    float deltaTime = 0.0f;
    int32_t tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// A raw finger event from an input source: the frame that samples it turns it into touches.
struct TouchEvent {
    enum class Kind : int32_t { Down = 0, Move = 1, Up = 2, Cancel = 3 };
    // Seconds of real time since the source was installed.
    double time = 0.0;
    Kind kind = Kind::Down;
    int32_t fingerId = 0;
    Vector2 position;
};

// Where touches, keys and the pointer come from: the scripted source headless, the window front
// end's mouse and keyboard.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends, in time order, the events whose time is at or before `now` (seconds since the
    // source was installed) that it has not handed out yet.
    virtual void Poll(double now, std::vector<TouchEvent>& into) = 0;
    // The same for key events.
    virtual void PollKeys(double now, std::vector<KeyEvent>& into) = 0;
    // The same for pointer events.
    virtual void PollPointer(double now, std::vector<PointerEvent>& into) = 0;
};

} // namespace engine
