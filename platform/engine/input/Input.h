#pragma once

#include "platform/engine/input/InputButtons.h"
#include "platform/engine/input/Touch.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// The touches of the current frame, sampled from the installed input source at the start of
// every frame (frame step 1, before any Update). Each finger changes phase at most once a
// frame: a finger that goes down and up within one frame is Began in this frame and Ended in the
// next, so no tap is lost; several moves within a frame merge into one. A finger that is down
// and did not move is Stationary. Touches are listed in the order the fingers went down.
//
// Keys are sampled the same way: each key goes down or up at most once a frame (a key pressed
// and let go within one frame is down for that frame and up in the next). A named button is
// held while any of its keys is; the game installs its button table at start-up. A key name the
// engine does not know, or a button the table does not have, is reported once and reads as not
// held.
//
// The pointer (a mouse; a touch screen has none) is sampled the same way: each pointer button
// goes down or up at most once a frame, and its movement is summed over the frame. Its lock and
// visibility are settings the window front end applies (relative mouse mode, cursor shown);
// headless they are only kept. They start unlocked and visible.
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

    // keys, by the names IsKeyName knows ("E", "Space", "Left Ctrl")
    // Held in this frame.
    static bool GetKey(std::string_view key);
    // Went down (up) in this frame.
    static bool GetKeyDown(std::string_view key);
    static bool GetKeyUp(std::string_view key);

    // named buttons
    static void SetButtons(std::vector<InputButton> buttons);
    static bool HasButton(std::string_view name);
    // Held in this frame: any of its keys is held.
    static bool GetButton(std::string_view name);
    // Became held (stopped being held) in this frame.
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // pointer
    // Held in this frame.
    static bool GetPointerButton(PointerButton button);
    // Went down (up) in this frame.
    static bool GetPointerButtonDown(PointerButton button);
    static bool GetPointerButtonUp(PointerButton button);
    // "Mouse X", "Mouse Y": the pointer's movement in this frame, in pixels (y up). Another name is
    // reported once and reads 0.
    static float GetAxis(std::string_view name);
    // Locked: held in the window and moving only by its axes.
    static void SetPointerLocked(bool locked);
    static bool pointerLocked();
    static void SetPointerVisible(bool visible);
    static bool pointerVisible();

    // Installs the source touches, keys and the pointer come from (null: none); its clock starts now.
    static void SetSource(std::shared_ptr<InputSource> source);
    static const std::shared_ptr<InputSource>& source();

    // Frame step 1 (run by the widget system's input step).
    static void Sample();
    // No source, no touches, no keys or buttons, the pointer at rest, unlocked and visible,
    // nothing pending (test fixtures).
    static void Reset();
};

} // namespace engine
