#pragma once

#include "platform/engine/input/PointerEventData.h"

namespace engine {

// The pointer events a component receives by implementing the matching interface (beside its
// Behaviour base). A live, enabled behaviour only; the event system looks from the object under
// the finger upwards for the first object with a handler of the kind and calls every handler of
// that kind on it.
//   down: the finger lands;            up: it lifts (sent to the object that got the down);
//   click: it lifts over the object that got the down;
//   begin drag / drag / end drag: it moves past the drag threshold, each move after, the lift
//   (sent to the object found at the press);
//   enter / exit: the finger comes over / leaves an object (each object between it and the
//   object under the finger is told).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

} // namespace engine
