/*
 * Keeps one PointerEventData per finger between frames and moves it through press, drag and
 * release, sending each step to handler components on game objects. Process hit-tests every touch
 * and passes it on: Began starts a fresh pointer, Moved updates enter and exit and then the drag,
 * and Ended or Canceled finishes the pointer and erases it. Targets are found by walking up from
 * the hit object, while Send calls only the handlers on the target itself. The targets are checked
 * again at each send, because a handler may have destroyed or disabled them since the press.
 */
#include "platform/engine/input/EventSystem.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/ScratchLists.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/ui/WidgetRaycaster.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

struct EventState {
    std::map<int32_t, PointerEventData> pointers;
    float dragThreshold = 10.0f;
};

// The state is created on first use and never deleted, so it stays usable while other statics are
// being destroyed at exit.
EventState& S() {
    static EventState* state = new EventState();
    return *state;
}

// Null unless the component is a Behaviour that is active, not destroyed and also implements
// Handler. The casts are dynamic because the handler interfaces are separate from the Behaviour
// type, and a null component simply yields null.
template <class Handler> Behaviour* LiveHandler(const Ref<Component>& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    return behaviour != nullptr && !behaviour->IsDestroyed() && behaviour->isActiveAndEnabled() &&
                   dynamic_cast<Handler*>(behaviour) != nullptr
               ? behaviour
               : nullptr;
}

template <class Handler> bool HasHandler(const GameObject& object) {
    const std::vector<Ref<Component>>& components = object.components();
    return std::any_of(components.begin(), components.end(), [](const Ref<Component>& component) {
        return LiveHandler<Handler>(component) != nullptr;
    });
}

// The first object from `start` upwards with a live handler of the kind.
template <class Handler> Ref<GameObject> FindHandler(const Ref<GameObject>& start) {
    Ref<GameObject> found;
    if (!start) {
        return found;
    }
    start->VisitParents(false, [&](GameObject& each) {
        if (HasHandler<Handler>(each)) {
            found = Ref<GameObject>::From(&each);
            return true;
        }
        return false;
    });
    return found;
}

// Calls the handlers of the kind on `target` itself.
template <class Handler, class Call>
bool Send(const Ref<GameObject>& target, PointerEventData& data, const char* what, Call call) {
    // The whole hierarchy has to be active, so a target kept since the press gets nothing once one
    // of its parents is switched off.
    if (!target || !target->activeInHierarchy()) {
        return false;
    }
    // A snapshot: a handler may add or remove components while it runs.
    auto lease = ScratchLists<Ref<Behaviour>>::Shared().Take();
    std::vector<Ref<Behaviour>>& handlers = *lease;
    for (const Ref<Component>& component : target->components()) {
        if (Behaviour* behaviour = LiveHandler<Handler>(component)) {
            handlers.push_back(Ref<Behaviour>::From(behaviour));
        }
    }
    for (const Ref<Behaviour>& behaviour : handlers) {
        // Tested again for each entry, because a handler called earlier in this loop may have
        // destroyed or disabled this one.
        if (behaviour && behaviour->isActiveAndEnabled()) {
            Guarded(what, behaviour.get(), [&] { call(*dynamic_cast<Handler*>(behaviour.get()), data); });
        }
    }
    // True when the target had live handlers as the snapshot was taken, even if some of them were
    // skipped afterwards.
    return !handlers.empty();
}

void SendUp(const Ref<GameObject>& target, PointerEventData& data) {
    Send<IPointerUpHandler>(target, data, "OnPointerUp",
                            [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
}

// The objects from `leaf` up to its root.
std::vector<Ref<GameObject>> Chain(const Ref<GameObject>& leaf) {
    std::vector<Ref<GameObject>> chain;
    if (leaf) {
        leaf->VisitParents(true, [&](GameObject& each) {
            chain.push_back(Ref<GameObject>::From(&each));
            return false;
        });
    }
    return chain;
}

// Exit for the objects the pointer left, enter for the ones it came over.
void HandleEnterExit(PointerEventData& data, const Ref<GameObject>& now) {
    if (data.pointerEnter == now && now) {
        return;
    }
    // Only the difference between the two chains is told. If the pointer moves from button A to
    // button B in the same panel, A gets an exit and B an enter, while the panel is in both chains
    // and gets neither.
    std::vector<Ref<GameObject>> before = Chain(data.pointerEnter);
    std::vector<Ref<GameObject>> after = Chain(now);
    auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& object) {
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    for (const Ref<GameObject>& object : before) {
        if (!contains(after, object)) {
            Send<IPointerExitHandler>(
                object, data, "OnPointerExit",
                [](IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); });
        }
    }
    // Set between the two loops, so exit handlers still see the old object in `pointerEnter` and
    // enter handlers see the new one.
    data.pointerEnter = now;
    // Walked backwards so that enters run from the root down to the leaf; the exits above run from
    // the leaf up.
    for (auto it = after.rbegin(); it != after.rend(); ++it) {
        if (!contains(before, *it)) {
            Send<IPointerEnterHandler>(
                *it, data, "OnPointerEnter",
                [](IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); });
        }
    }
}

// Starts a pointer at the finger's down. The order matters: enter events go out first, so the
// searches for press and drag targets see whatever the enter handlers changed.
void Press(PointerEventData& data, const Touch& touch, const Ref<GameObject>& hit) {
    // Clears anything left under this finger id. It also empties `pointerEnter`, so the whole
    // chain of the hit object gets an enter.
    data = PointerEventData{};
    data.pointerId = touch.fingerId;
    data.position = touch.position;
    data.pressPosition = touch.position;
    data.eligibleForClick = true;
    data.clickTime = Time::unscaledTime();
    HandleEnterExit(data, hit);
    Ref<GameObject> press = FindHandler<IPointerDownHandler>(hit);
    data.rawPointerPress = hit;
    // Found before OnPointerDown is sent, so a down handler can already read the drag target.
    data.pointerDrag = FindHandler<IDragHandler>(hit);
    if (press) {
        data.pointerPress = press;
        Send<IPointerDownHandler>(press, data, "OnPointerDown",
                                  [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
    } else {
        // Without a down handler the click handler becomes the press target, so a widget that only
        // listens for clicks can still match in Release.
        data.pointerPress = FindHandler<IPointerClickHandler>(hit);
    }
}

// Does nothing without a drag target. The call that begins the drag goes on to send OnDrag as
// well, so the movement that crossed the threshold is not lost.
void Drag(PointerEventData& data) {
    if (!data.pointerDrag) {
        return;
    }
    float threshold = S().dragThreshold;
    // Squared lengths avoid a square root. With the default threshold of 10, a finger 6 pixels
    // across and 8 up from the press gives 36 + 64 = 100, which reaches 100 and begins the drag.
    // Once begun, the drag goes on even if the finger returns to the press point.
    if (!data.dragging && (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold) {
        data.dragging = true;
        Send<IBeginDragHandler>(data.pointerDrag, data, "OnBeginDrag",
                                [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
        // If one object is both press and drag target, the press is kept and a release over it can
        // still click.
        if (data.pointerPress && data.pointerPress != data.pointerDrag) {
            // The drag belongs to another object (a list under a button): the press is over.
            SendUp(data.pointerPress, data);
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    if (data.dragging && data.delta.sqrMagnitude() > 0.0f) {
        Send<IDragHandler>(data.pointerDrag, data, "OnDrag",
                           [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
    }
}

// Sends up, then click, then end of drag. A canceled touch skips only the click, so handlers that
// saw a down or a drag begin can still undo their state.
void Release(PointerEventData& data, const Ref<GameObject>& hit, bool canceled) {
    SendUp(data.pointerPress, data);
    Ref<GameObject> clickHandler = FindHandler<IPointerClickHandler>(hit);
    // The click handler is searched again from where the finger lifted and must be the press
    // target. Pressing a button and lifting over its label climbs from the label to the button and
    // clicks; lifting over another button finds a different handler and does not.
    if (!canceled && data.eligibleForClick && data.pointerPress && data.pointerPress == clickHandler) {
        Send<IPointerClickHandler>(data.pointerPress, data, "OnPointerClick",
                                   [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
    }
    if (data.dragging) {
        Send<IEndDragHandler>(data.pointerDrag, data, "OnEndDrag",
                              [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
    }
    // Cleared before the exits go out, so an exit handler sees a pointer with no press or drag
    // left.
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
    HandleEnterExit(data, nullptr);
}

} // namespace

float EventSystem::pixelDragThreshold() {
    return S().dragThreshold;
}

void EventSystem::SetPixelDragThreshold(float pixels) {
    // A negative value would act as its positive counterpart once squared in Drag, so it is raised
    // to 0.
    S().dragThreshold = std::max(0.0f, pixels);
}

void EventSystem::Process(const std::vector<Touch>& touches) {
    EventState& s = S();
    for (const Touch& touch : touches) {
        // Cast anew for each touch, since handlers run for an earlier touch in the list may have
        // changed the widgets.
        Ref<GameObject> hit = WidgetRaycaster::RaycastTop(touch.position);
        if (touch.phase == TouchPhase::Began) {
            Press(s.pointers[touch.fingerId], touch, hit);
            continue;
        }
        auto found = s.pointers.find(touch.fingerId);
        if (found == s.pointers.end()) {
            continue; // went down before the event system knew it
        }
        PointerEventData& data = found->second;
        // Must come before the position is overwritten, as the delta is taken from the pointer's
        // previous position.
        data.delta = touch.position - data.position;
        data.position = touch.position;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            if (data.delta.sqrMagnitude() > 0.0f) {
                // The finger moved before it lifted in this frame: that movement still drags.
                HandleEnterExit(data, hit);
                Drag(data);
            }
            Release(data, hit, touch.phase == TouchPhase::Canceled);
            s.pointers.erase(touch.fingerId);
            continue;
        }
        // A Stationary touch sends nothing, so a widget that slides under a resting finger gets
        // its enter only when the finger moves.
        if (touch.phase == TouchPhase::Moved) {
            HandleEnterExit(data, hit);
            Drag(data);
        }
    }
}

// The address holds while the finger is down, because std::map does not move its entries; it is
// gone once Process erases the pointer or Reset clears them.
const PointerEventData* EventSystem::pointer(int32_t pointerId) {
    auto found = S().pointers.find(pointerId);
    return found == S().pointers.end() ? nullptr : &found->second;
}

// The drag threshold is kept.
void EventSystem::Reset() {
    S().pointers.clear();
}

} // namespace engine
