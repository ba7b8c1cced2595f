/*
 * Scrolls by moving the content's anchored position; the scroll position itself is not stored but
 * measured from where content and view lie. Drags, jumps and glide steps all end in
 * SetContentOffset, which moves the content, pulls it back over the view and reports a real
 * change. A glide keeps its start, goal and elapsed time in fields that Update advances until time
 * runs out or a drag begins.
 */
#include "platform/engine/ui/ScrollRect.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"

#include <algorithm>

namespace engine {

Ref<RectTransform> ScrollRect::View() const {
    return viewport ? viewport : RectTransform::Of(gameObject());
}

bool ScrollRect::Bounds(Rect& contentRect, Rect& viewRect) const {
    Ref<RectTransform> view = View();
    if (!content || !view) {
        return false;
    }
    viewRect = view->rect();
    const Transform& viewTransform = view->owner().transformRef();
    // Corners 0 and 2 are the lower-left and upper-right ones; the min and max below put them in
    // order if a negative scale swaps them.
    std::array<Vector3, 4> corners = content->worldCorners();
    Vector2 low(viewTransform.InverseTransformPoint(corners[0]));
    Vector2 high(viewTransform.InverseTransformPoint(corners[2]));
    contentRect = Rect::MinMaxRect(std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
                                   std::max(low.y, high.y));
    return true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect c;
    Rect v;
    if (!Bounds(c, v)) {
        return Vector2::zero();
    }
    auto axis = [](float contentMin, float contentSize, float viewMin, float viewSize) {
        float room = contentSize - viewSize;
        // The share of the spare length hidden before the view's start: content from -150 to 150
        // behind a view from -50 to 50 gives 100 / 200 = 0.5. Without spare length there is
        // nothing to divide by.
        return room <= 0.0f ? 0.0f : Mathf::Clamp01((viewMin - contentMin) / room);
    };
    Vector2 result(axis(c.xMin(), c.width, v.xMin(), v.width), axis(c.yMin(), c.height, v.yMin(), v.height));
    if (c.height <= v.height) {
        result.y = 1.0f; // a short content sits at the top
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    Rect c;
    Rect v;
    if (!Bounds(c, v)) {
        return;
    }
    Vector2 target(Mathf::Clamp01(value.x), Mathf::Clamp01(value.y));
    Vector2 shift;
    // The reverse of normalizedPosition: content 300 wide in a view from 0 to 100 must start at
    // -50 for a target of 0.25. Content smaller than the view gets its final place from
    // SetContentOffset instead.
    shift.x = (v.xMin() - (c.width - v.width) * target.x) - c.xMin();
    shift.y = (v.yMin() - (c.height - v.height) * target.y) - c.yMin();
    SetContentOffset(content->anchoredPosition() + shift, true);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(Vector2(normalizedPosition().x, value));
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition(Vector2(value, normalizedPosition().y));
}

void ScrollRect::SetContentOffset(const Vector2& offset, bool notify) {
    if (!content) {
        return;
    }
    Vector2 before = content->anchoredPosition();
    // Moved first, because Bounds measures the actual rectangles; the overshoot is then corrected
    // below.
    content->SetAnchoredPosition(offset);
    Rect c;
    Rect v;
    Bounds(c, v);
    // Keep the content covering the view; a short one aligns with the top left.
    Vector2 fix;
    // std::clamp needs its low bound not above its high one, which holds only for content at least
    // as large as the view, hence the separate case. For a view from 0 to 100 and content from 20
    // to 320 the bounds are -220 and -20, so the content moves back by 20.
    fix.x =
        c.width <= v.width ? v.xMin() - c.xMin() : std::clamp(0.0f, v.xMax() - c.xMax(), v.xMin() - c.xMin());
    fix.y = c.height <= v.height ? v.yMax() - c.yMax()
                                 : std::clamp(0.0f, v.yMax() - c.yMax(), v.yMin() - c.yMin());
    content->SetAnchoredPosition(content->anchoredPosition() + fix);
    // Compared after the correction, so a push against an edge that is wholly undone raises
    // nothing.
    if (notify && content->anchoredPosition() != before) {
        onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::MoveContent(const Vector2& delta) {
    if (!content) {
        return;
    }
    // The axis switches act here only; SetNormalizedPosition and ScrollTo can also move a disabled
    // axis.
    Vector2 step(horizontal ? delta.x : 0.0f, vertical ? delta.y : 0.0f);
    SetContentOffset(content->anchoredPosition() + step, true);
}

void ScrollRect::ScrollTo(const Vector2& target, float seconds, Ease ease) {
    // Written as a negation so that NaN jumps at once too, like zero and negative times.
    if (!(seconds > 0.0f)) {
        gliding = false;
        SetNormalizedPosition(target);
        return;
    }
    gliding = true;
    glideFrom = normalizedPosition();
    glideTo = Vector2(Mathf::Clamp01(target.x), Mathf::Clamp01(target.y));
    glideSeconds = seconds;
    glideElapsed = 0.0f;
    glideEase = ease;
}

void ScrollRect::Update() {
    if (!gliding) {
        return;
    }
    glideElapsed += Time::unscaledDeltaTime();
    // The last step uses exactly 1, so a long frame still lands on the goal.
    float share = glideElapsed >= glideSeconds ? 1.0f : Evaluate(glideEase, glideElapsed / glideSeconds);
    SetNormalizedPosition(Vector2::LerpUnclamped(glideFrom, glideTo, share));
    gliding = glideElapsed < glideSeconds;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    (void)data;
    dragging = true;
    gliding = false;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging || !content) {
        return;
    }
    // Screen pixels to the content's parent units.
    Ref<Transform> parent = content->transform()->parent();
    // A drag of 30 pixels under a parent scaled by 1.5 moves the content 20 units; a zero scale
    // gives no movement instead of a division by zero.
    Vector3 scale = parent ? parent->lossyScale() : Vector3::one();
    MoveContent(Vector2(scale.x != 0.0f ? data.delta.x / scale.x : 0.0f,
                        scale.y != 0.0f ? data.delta.y / scale.y : 0.0f));
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    (void)data;
    // Cleared first, so listeners already see isDragging() as false.
    dragging = false;
    onEndDrag.Invoke();
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    RemapLinks(*this, map);
}

} // namespace engine
