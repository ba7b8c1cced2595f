/*
 * Polls the installed source once a frame and turns its queued events into a steady picture that
 * the getters read until the next Sample. Touch events are applied here finger by finger, while
 * key and pointer events are handed to KeyStates and PointerStates. An event that would change a
 * finger's phase twice in a frame stays in `pending` for the next one. All of it lives in one
 * process-wide state.
 */
#include "platform/engine/input/Input.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/input/KeyStates.h"
#include "platform/engine/input/PointerStates.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/WidgetSystem.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

// A finger stays in the list from its down until the Sample after its up or cancel.
// `lastFramePosition` is where it stood when the current frame's sampling began, the base for
// `deltaPosition`.
struct Finger {
    Touch touch;
    Vector2 lastFramePosition;
};

// A few finger ids (a frame sees a handful at most).
struct FingerIds {
    std::vector<int32_t> ids;
    bool contains(int32_t id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    void insert(int32_t id) {
        if (!contains(id)) {
            ids.push_back(id);
        }
    }
};

struct InputState {
    std::shared_ptr<InputSource> source;
    // Real time at which the source was installed; Sample subtracts it, so the source's clock
    // counts from 0.
    double installedAt = 0.0;
    // Events polled but not yet applied, oldest first, including those held back by earlier
    // frames.
    std::vector<TouchEvent> pending;
    std::vector<Finger> fingers; // in the order they went down
    std::vector<Touch> touches;
    // A frame's working lists, kept so that sampling allocates nothing once warm.
    std::vector<TouchEvent> waiting;
    FingerIds changed;
    FingerIds blocked; // keeps each finger's events in order
    std::vector<KeyEvent> pendingKeys;
    KeyStates keys;
    std::vector<PointerEvent> pendingPointer;
    PointerStates pointer;
};

InputState& S() {
    static InputState* state = new InputState();
    return *state;
}

Finger* FindFinger(int32_t id) {
    for (Finger& finger : S().fingers) {
        if (finger.touch.fingerId == id) {
            return &finger;
        }
    }
    return nullptr;
}

std::string Describe(const TouchEvent& event) {
    // Indexed by the enum's value, so the words must stay in the order of TouchEvent::Kind.
    static const char* kinds[] = {"down", "move", "up", "cancel"};
    return std::string(kinds[static_cast<int>(event.kind)]) + " of finger " + std::to_string(event.fingerId) +
           " at " + std::to_string(event.time) + " s";
}

// Applies one event; false when the finger has already changed phase this frame, so the event
// waits for the next frame.
bool Apply(const TouchEvent& event, FingerIds& changed) {
    Finger* finger = FindFinger(event.fingerId);
    // Tested before the kind, so a move that follows a down in the same frame waits too. Likewise,
    // a down after an up waits until the ended finger has been removed, which keeps one entry per
    // finger id.
    if (changed.contains(event.fingerId)) {
        return false;
    }
    switch (event.kind) {
    case TouchEvent::Kind::Down:
        // Adding a second entry would leave two fingers with one id, so only the position is taken
        // over.
        if (finger != nullptr) {
            Log::Warning("Input: " + Describe(event) + " while it is down; taken as a move");
            finger->touch.position = event.position;
            return true;
        }
        S().fingers.push_back({Touch{event.fingerId, event.position, event.position, Vector2::zero(), 0.0f, 1,
                                     TouchPhase::Began},
                               event.position});
        changed.insert(event.fingerId);
        return true;
    case TouchEvent::Kind::Move:
    case TouchEvent::Kind::Up:
    case TouchEvent::Kind::Cancel:
        // Returns true although nothing was applied: the event is used up and not tried again next
        // frame.
        if (finger == nullptr) {
            Log::Warning("Input: " + Describe(event) + " that is not down; ignored");
            return true;
        }
        finger->touch.position = event.position;
        // A plain move does not mark the finger as changed, so further moves and a final up can
        // still apply in this frame. Sample works out the Moved phase afterwards.
        if (event.kind != TouchEvent::Kind::Move) {
            finger->touch.phase =
                event.kind == TouchEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            changed.insert(event.fingerId);
        }
        return true;
    }
    return true;
}

} // namespace

const std::vector<Touch>& Input::touches() {
    return S().touches;
}

int32_t Input::touchCount() {
    return static_cast<int32_t>(S().touches.size());
}

Touch Input::GetTouch(int32_t index) {
    if (index < 0 || index >= touchCount()) {
        Log::Error("Input::GetTouch: no touch " + std::to_string(index) + " (there are " +
                   std::to_string(touchCount()) + ")");
        return Touch{};
    }
    return S().touches[static_cast<size_t>(index)];
}

int32_t Input::screenWidth() {
    return Screen::width();
}

int32_t Input::screenHeight() {
    return Screen::height();
}

float Input::screenDpi() {
    return Screen::dpi();
}

bool Input::GetKey(std::string_view key) {
    return S().keys.held(key);
}

bool Input::GetKeyDown(std::string_view key) {
    return S().keys.wentDown(key);
}

bool Input::GetKeyUp(std::string_view key) {
    return S().keys.wentUp(key);
}

void Input::SetButtons(std::vector<InputButton> buttons) {
    S().keys.SetButtons(std::move(buttons));
}

bool Input::HasButton(std::string_view name) {
    return S().keys.HasButton(name);
}

bool Input::GetButton(std::string_view name) {
    return S().keys.buttonHeld(name);
}

bool Input::GetButtonDown(std::string_view name) {
    return S().keys.buttonWentDown(name);
}

bool Input::GetButtonUp(std::string_view name) {
    return S().keys.buttonWentUp(name);
}

bool Input::GetPointerButton(PointerButton button) {
    return S().pointer.held(button);
}

bool Input::GetPointerButtonDown(PointerButton button) {
    return S().pointer.wentDown(button);
}

bool Input::GetPointerButtonUp(PointerButton button) {
    return S().pointer.wentUp(button);
}

float Input::GetAxis(std::string_view name) {
    return S().pointer.axis(name);
}

void Input::SetPointerLocked(bool locked) {
    S().pointer.locked = locked;
}

bool Input::pointerLocked() {
    return S().pointer.locked;
}

void Input::SetPointerVisible(bool visible) {
    S().pointer.visible = visible;
}

bool Input::pointerVisible() {
    return S().pointer.visible;
}

// Events of the old source that were still waiting are dropped, as their times belong to another
// clock. Fingers already down and held keys keep their state.
void Input::SetSource(std::shared_ptr<InputSource> source) {
    InputState& s = S();
    s.source = std::move(source);
    s.installedAt = Time::realtimeSinceStartupAsDouble();
    s.pending.clear();
    s.pendingKeys.clear();
    s.pendingPointer.clear();
}

const std::shared_ptr<InputSource>& Input::source() {
    return S().source;
}

// The steps depend on their order: retire ended fingers, remember positions, poll, apply events,
// then build `touches` from the fingers. Applying events before the positions are remembered would
// make every movement read as zero.
void Input::Sample() {
    InputState& s = S();
    // Fingers that ended last frame are gone; the others start this frame unchanged.
    std::erase_if(s.fingers, [](const Finger& finger) {
        return finger.touch.phase == TouchPhase::Ended || finger.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& finger : s.fingers) {
        finger.lastFramePosition = finger.touch.position;
        finger.touch.phase = TouchPhase::Stationary;
    }
    if (s.source) {
        const double now = Time::realtimeSinceStartupAsDouble() - s.installedAt;
        // `pending` still holds last frame's leftovers here, so the source has to add to the list,
        // not replace it.
        s.source->Poll(now, s.pending);
        s.source->PollKeys(now, s.pendingKeys);
        s.source->PollPointer(now, s.pendingPointer);
    }
    s.keys.Sample(s.pendingKeys);
    s.pointer.Sample(s.pendingPointer);
    s.changed.ids.clear();
    s.blocked.ids.clear();
    s.waiting.clear();
    for (const TouchEvent& event : s.pending) {
        // Once one event of a finger waits, its later ones must wait too. With down, move and up
        // polled together, this frame applies the down; the move waits and blocks the up. The next
        // frame applies both, and the finger is Ended with the movement in its delta.
        if (s.blocked.contains(event.fingerId) || !Apply(event, s.changed)) {
            s.blocked.insert(event.fingerId);
            s.waiting.push_back(event);
        }
    }
    // The leftovers become the next frame's queue, and swapping keeps the memory of both lists for
    // reuse.
    std::swap(s.pending, s.waiting);

    s.touches.clear();
    float step = Time::unscaledDeltaTime();
    for (Finger& finger : s.fingers) {
        Touch& touch = finger.touch;
        touch.deltaTime = step;
        if (touch.phase == TouchPhase::Began) {
            // A new finger has no earlier position to measure from.
            touch.deltaPosition = Vector2::zero();
        } else {
            // Measured over the whole frame: moves from x 100 to 104 and then 110 give one touch
            // with a delta of 10. A finger that moves away and back within the frame has a delta
            // of 0 and stays Stationary. An ended finger keeps its phase but still reports its
            // last movement.
            touch.deltaPosition = touch.position - finger.lastFramePosition;
            if (touch.phase == TouchPhase::Stationary && touch.deltaPosition.sqrMagnitude() > 0.0f) {
                touch.phase = TouchPhase::Moved;
            }
        }
        s.touches.push_back(touch);
    }
}

// `waiting`, `changed` and `blocked` need no clearing here, because Sample empties them before
// use.
void Input::Reset() {
    InputState& s = S();
    s.source.reset();
    s.pending.clear();
    s.fingers.clear();
    s.touches.clear();
    s.pendingKeys.clear();
    s.keys.Clear();
    s.pendingPointer.clear();
    s.pointer.Clear();
}

} // namespace engine
