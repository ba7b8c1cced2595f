/*
 * Turns SDL events into touch, key and pointer events, queued until the matching poll method
 * drains them. One mouse action can feed two queues: the pointer queue gets buttons and relative
 * motion, while the touch queue gets a finger for the left button and another for the look button.
 * Keys also go through the key table, which may add touches. New events carry the time of the last
 * Poll call; the other two poll methods do not move that time on.
 */
#include "platform/frontend/DeviceInput.h"

#include "platform/engine/system/Log.h"

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_mouse.h>

namespace engine {

namespace {

SDL_Keycode KeyFromName(const std::string& name) {
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) {
        Log::Error("key table: no key is called \"" + name + "\"; it touches nothing");
    }
    return key;
}

} // namespace

DeviceInput::DeviceInput(KeyTouchTable table) : touches(std::move(table), FirstTableFinger) {
    const KeyTouchTable& keys = touches.table();
    // The returned codes are dropped; the lookup is made for its log entry, so that an unknown
    // name is reported at construction.
    for (const std::string& name : keys.KeyNames()) {
        KeyFromName(name);
    }
    // Any text other than "left" or "middle" selects the right button.
    lookButton = keys.lookButton == "left"     ? SDL_BUTTON_LEFT
                 : keys.lookButton == "middle" ? SDL_BUTTON_MIDDLE
                                               : SDL_BUTTON_RIGHT;
}

void DeviceInput::SetWindowSize(int w, int h) {
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
    touches.SetScreenSize(width, height);
}

Vector2 DeviceInput::FromWindow(int x, int y) const {
    // Window rows count down from the top, touch positions up from the bottom: at height 600, y 0
    // becomes 599 and y 599 becomes 0.
    return {static_cast<float>(x), static_cast<float>(height - 1 - y)};
}

void DeviceInput::Push(TouchEvent::Kind kind, int32_t finger, const Vector2& position) {
    queued.push_back({lastPoll, kind, finger, position});
}

void DeviceInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        OnPointerButton(event.button.button, down);
        // If the table names the left button for looking, this test fails and the button acts as
        // the mouse finger.
        if (event.button.button == lookButton && lookButton != SDL_BUTTON_LEFT) {
            // A repeated press or release is dropped, so Down and Up alternate for the finger.
            if (down != looking) {
                looking = down;
                if (down) {
                    // The look finger starts at the table's point, not under the cursor, and is
                    // then dragged by relative motion.
                    lookAt = touches.Scaled(touches.table().look);
                }
                Push(down ? TouchEvent::Kind::Down : TouchEvent::Kind::Up, LookFinger, lookAt);
            }
        } else if (event.button.button == SDL_BUTTON_LEFT && down != mouseDown) {
            mouseDown = down;
            Push(down ? TouchEvent::Kind::Down : TouchEvent::Kind::Up, MouseFinger,
                 FromWindow(event.button.x, event.button.y));
        }
        break;
    }
    case SDL_MOUSEMOTION:
        // The vertical motion is negated to match the upward axis: 3 right and 2 down gives (3,
        // -2).
        queuedPointer.push_back(
            {lastPoll, PointerEvent::Kind::Move, PointerButton::Primary,
             Vector2(static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel))});
        if (mouseDown) {
            Push(TouchEvent::Kind::Move, MouseFinger, FromWindow(event.motion.x, event.motion.y));
        }
        if (looking) {
            lookAt = lookAt +
                     Vector2(static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel));
            Push(TouchEvent::Kind::Move, LookFinger, lookAt);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats sent while a key is held are skipped.
        if (event.key.repeat == 0) {
            OnKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
        }
        break;
    default:
        break;
    }
}

void DeviceInput::OnPointerButton(Uint8 sdlButton, bool down) {
    if (sdlButton != SDL_BUTTON_LEFT && sdlButton != SDL_BUTTON_RIGHT) {
        return;
    }
    const PointerButton button =
        sdlButton == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary;
    // A reference into the state per button, so a release without a press queues nothing.
    bool& isDown = pointerDown[static_cast<size_t>(button)];
    if (isDown != down) {
        isDown = down;
        queuedPointer.push_back(
            {lastPoll, down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, button, Vector2::zero()});
    }
}

void DeviceInput::OnKey(SDL_Keycode key, bool down) {
    const char* name = SDL_GetKeyName(key);
    // Only names that pass this test become key events, but the touch table hears of every key.
    if (IsKeyName(name)) {
        queuedKeys.push_back({lastPoll, name, down});
    }
    touches.OnKey(name, down, lastPoll, queued);
}

void DeviceInput::Poll(double now, std::vector<TouchEvent>& into) {
    lastPoll = now;
    for (TouchEvent& event : queued) {
        // Keeps an event from lying in the future if the clock was set back: stamped 5.0 and
        // polled at 0.0, it gets 0.0.
        event.time = std::min(event.time, now);
        into.push_back(event);
    }
    queued.clear();
}

void DeviceInput::PollKeys(double now, std::vector<KeyEvent>& into) {
    for (KeyEvent& event : queuedKeys) {
        event.time = std::min(event.time, now);
        into.push_back(std::move(event));
    }
    queuedKeys.clear();
}

void DeviceInput::PollPointer(double now, std::vector<PointerEvent>& into) {
    for (const PointerEvent& event : queuedPointer) {
        into.push_back(event);
        into.back().time = std::min(event.time, now);
    }
    queuedPointer.clear();
}

void DeviceInput::ApplyPointerSettings(bool locked, bool visible) {
    // SDL is called only on a change, so the applied values must match what it was last told.
    if (locked != appliedLocked) {
        appliedLocked = locked;
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    }
    if (visible != appliedVisible) {
        appliedVisible = visible;
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
}

} // namespace engine
