#pragma once

#include "platform/engine/input/KeyTouches.h"
#include "platform/engine/input/Touch.h"

#include <SDL2/SDL_events.h>

#include <array>
#include <vector>

namespace engine {

// The window's mouse and keyboard as touches, the engine's input source while a window is open:
// the left mouse button is a finger (press, drag, release); the look button holds a finger on the
// look pad that the mouse drags; the table's keys touch as KeyTouches says. Points of the table are scaled
// from its reference screen to the window. Keys the keyboard does not know are left out (reported once).
// Every key the engine knows by name (IsKeyName) also goes to the engine's key state, whether or
// not the table touches with it. The left and right buttons are also the pointer's primary and
// secondary buttons, and every mouse movement moves the pointer.
class DeviceInput : public InputSource {
public:
    // Finger ids: the mouse, the look pad, then the sticks and the buttons in table order.
    static constexpr int32_t MouseFinger = 0;
    static constexpr int32_t LookFinger = 1;
    static constexpr int32_t FirstTableFinger = 2;

    explicit DeviceInput(KeyTouchTable table);

    // The window's pixel size (touch points are scaled to it; window y runs down).
    void SetWindowSize(int width, int height);
    // Turns one window event into finger events.
    void Handle(const SDL_Event& event);

    void Poll(double now, std::vector<TouchEvent>& into) override;
    void PollKeys(double now, std::vector<KeyEvent>& into) override;
    void PollPointer(double now, std::vector<PointerEvent>& into) override;
    // Puts the window's mouse in relative mode while locked and shows the cursor while visible
    // (only what changed since the last call).
    void ApplyPointerSettings(bool locked, bool visible);

    const KeyTouchTable& table() const { return touches.table(); }

private:
    Vector2 FromWindow(int x, int y) const;
    void Push(TouchEvent::Kind kind, int32_t finger, const Vector2& position);
    void OnKey(SDL_Keycode key, bool down);
    void OnPointerButton(Uint8 sdlButton, bool down);

    KeyTouches touches;
    int width = 1280;
    int height = 720;
    double lastPoll = 0.0;
    std::vector<TouchEvent> queued;
    std::vector<KeyEvent> queuedKeys;
    std::vector<PointerEvent> queuedPointer;
    std::array<bool, 2> pointerDown{};
    bool appliedLocked = false;
    bool appliedVisible = true;
    Vector2 lookAt;
    bool looking = false;
    bool mouseDown = false;
    Uint8 lookButton = SDL_BUTTON_RIGHT;
};

} // namespace engine
