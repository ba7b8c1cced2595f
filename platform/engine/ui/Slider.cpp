/*
 * Holds one number in a range and shows it through the anchors of two optional rectangles. The
 * setters and pointer events end in Set, the one place that writes the current value: it clamps,
 * stops if nothing changed, redraws and then notifies. A press or drag becomes a share of the
 * slider's own rectangle and goes on through SetNormalizedValue.
 */
#include "platform/engine/ui/Slider.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetMinValue(float value) {
    if (std::isnan(value)) {
        Log::Error("Slider '" + name() + "': minimum is not a number; kept " + std::to_string(min));
        return;
    }
    min = value;
    // Runs the held value through the new bound: at 2 in 0..10, raising the minimum to 5 moves the
    // value to 5 and tells listeners.
    Set(current, true);
}

void Slider::SetMaxValue(float value) {
    if (std::isnan(value)) {
        Log::Error("Slider '" + name() + "': maximum is not a number; kept " + std::to_string(max));
        return;
    }
    max = value;
    Set(current, true);
}

void Slider::SetWholeNumbers(bool value) {
    whole = value;
    Set(current, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    // Fields() writes the value through here, so applying that setting from a document sends no
    // event.
    Set(value, false);
}

float Slider::normalizedValue() const {
    float low = std::min(min, max);
    float high = std::max(min, max);
    if (high - low <= 0.0f) {
        return 0.0f;
    }
    // The bounds go in unsorted, as they do to Lerp in SetNormalizedValue, so an upside-down range
    // keeps its own start and end.
    return Mathf::InverseLerp(min, max, current);
}

void Slider::SetNormalizedValue(float value) {
    if (std::isnan(value)) {
        Log::Error("Slider '" + name() + "': normalized value is not a number; kept " +
                   std::to_string(current));
        return;
    }
    Set(Mathf::Lerp(min, max, Mathf::Clamp01(value)), true);
}

float Slider::Clamp(float value) const {
    // std::clamp is undefined when low exceeds high, hence the sorted bounds.
    float clamped = std::clamp(value, std::min(min, max), std::max(min, max));
    return whole ? Mathf::Round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) {
        Log::Error("Slider '" + name() + "': value is not a number; kept " + std::to_string(current));
        return;
    }
    float clamped = Clamp(value);
    // Also keeps a drag that stays within one whole-number step from notifying again.
    if (clamped == current) {
        return;
    }
    current = clamped;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(current);
    }
}

void Slider::UpdateVisuals() {
    float share = normalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    // At share 0.3, left to right spans anchors 0 to 0.3 on x; right to left spans 0.7 to 1, so
    // the fill grows from the right.
    if (fillRect) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        (reversed ? anchorMin : anchorMax)[axis] = reversed ? 1.0f - share : share;
        fillRect->SetAnchors(anchorMin, anchorMax);
    }
    if (handleRect) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        // Equal anchors on this axis pin the handle to a point; on the other axis they still span
        // 0 to 1.
        anchorMin[axis] = anchorMax[axis] = reversed ? 1.0f - share : share;
        handleRect->SetAnchors(anchorMin, anchorMax);
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    Ref<RectTransform> area = rectTransform();
    if (!area || !IsInteractable()) {
        return;
    }
    Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    Ref<Camera> camera = canvas ? canvas->eventCamera() : Ref<Camera>();
    Vector2 local;
    if (!area->ScreenPointToLocalPoint(data.position, camera.get(), local)) {
        return;
    }
    Rect r = area->rect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float share = vertical ? Mathf::InverseLerp(r.yMin(), r.yMax(), local.y)
                           : Mathf::InverseLerp(r.xMin(), r.xMax(), local.x);
    // The share is measured from the left or bottom, so reversed directions flip it: 0.25 becomes
    // 0.75.
    SetNormalizedValue(reversed ? 1.0f - share : share);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::OnEnable() {
    UpdateVisuals();
}

void Slider::RemapReferences(const CloneMap& map) {
    RemapLinks(*this, map);
}

} // namespace engine
