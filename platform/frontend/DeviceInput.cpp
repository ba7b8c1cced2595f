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

bool Is(SDL_Keycode key, const std::string& name) {
    return key != SDLK_UNKNOWN && key == SDL_GetKeyFromName(name.c_str());
}

} // namespace

DeviceInput::DeviceInput(KeyTouchTable table)
    : keys(std::move(table)), stickDown(keys.sticks.size(), false), buttonDown(keys.buttons.size(), false) {
    for (const std::string& name : keys.KeyNames()) {
        KeyFromName(name);
    }
    lookButton = keys.lookButton == "left"     ? SDL_BUTTON_LEFT
                 : keys.lookButton == "middle" ? SDL_BUTTON_MIDDLE
                                               : SDL_BUTTON_RIGHT;
}

void DeviceInput::SetWindowSize(int w, int h) {
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
}

Vector2 DeviceInput::Scaled(const Vector2& reference) const {
    return {reference.x * static_cast<float>(width) / keys.reference.x,
            reference.y * static_cast<float>(height) / keys.reference.y};
}

Vector2 DeviceInput::FromWindow(int x, int y) const {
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
        if (event.button.button == lookButton && lookButton != SDL_BUTTON_LEFT) {
            if (down != looking) {
                looking = down;
                if (down) {
                    lookAt = Scaled(keys.look);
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
    bool& isDown = pointerDown[static_cast<size_t>(button)];
    if (isDown != down) {
        isDown = down;
        queuedPointer.push_back(
            {lastPoll, down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, button, Vector2::zero()});
    }
}

void DeviceInput::OnKey(SDL_Keycode key, bool down) {
    held[key] = down;
    if (const char* name = SDL_GetKeyName(key); IsKeyName(name)) {
        queuedKeys.push_back({lastPoll, name, down});
    }
    for (size_t i = 0; i < keys.sticks.size(); ++i) {
        const KeyTouchTable::Stick& s = keys.sticks[i];
        if (Is(key, s.up) || Is(key, s.down) || Is(key, s.left) || Is(key, s.right)) {
            UpdateStick(i);
        }
    }
    for (size_t i = 0; i < keys.buttons.size(); ++i) {
        if (Is(key, keys.buttons[i].key) && buttonDown[i] != down) {
            buttonDown[i] = down;
            const auto finger = static_cast<int32_t>(FirstTableFinger + keys.sticks.size() + i);
            Push(down ? TouchEvent::Kind::Down : TouchEvent::Kind::Up, finger, Scaled(keys.buttons[i].point));
        }
    }
}

void DeviceInput::UpdateStick(size_t index) {
    const KeyTouchTable::Stick& s = keys.sticks[index];
    auto pressed = [this](const std::string& name) {
        const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
        auto found = held.find(key);
        return key != SDLK_UNKNOWN && found != held.end() && found->second;
    };
    Vector2 push(static_cast<float>(pressed(s.right)) - static_cast<float>(pressed(s.left)),
                 static_cast<float>(pressed(s.up)) - static_cast<float>(pressed(s.down)));
    const auto finger = static_cast<int32_t>(FirstTableFinger + index);
    const Vector2 centre = Scaled(s.centre);
    const float reach = s.radius * static_cast<float>(width) / keys.reference.x;
    const bool active = push.x != 0.0f || push.y != 0.0f;
    if (active && !stickDown[index]) {
        Push(TouchEvent::Kind::Down, finger, centre);
        stickDown[index] = true;
    }
    if (active) {
        Push(TouchEvent::Kind::Move, finger, centre + push.normalized() * reach);
    } else if (stickDown[index]) {
        Push(TouchEvent::Kind::Up, finger, centre);
        stickDown[index] = false;
    }
}

void DeviceInput::Poll(double now, std::vector<TouchEvent>& into) {
    lastPoll = now;
    for (TouchEvent& event : queued) {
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
