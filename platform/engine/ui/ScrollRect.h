#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/math/Ease.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Signal.h"

namespace engine {

// A viewport onto a larger content rectangle that a finger drags along the enabled axes. The
// content is kept covering the viewport (a content smaller than the viewport sits at its top
// left). normalizedPosition is 0 to 1 on each axis: x 0 shows the left end, y 1 the top end.
// ScrollTo glides there over real seconds with an easing curve (so it runs while the game is
// paused); a drag stops a glide. No inertia: the content stops where the finger lifts.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& other) = default;

    Ref<RectTransform> content;
    // Defaults to this object's rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Signal<Vector2> onValueChanged;
    Signal<> onEndDrag;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);

    // Glides to `target` (normalized) over `seconds` of real time; 0 jumps at once.
    void ScrollTo(const Vector2& target, float seconds, Ease ease = Ease::OutCubic);
    bool isScrolling() const { return gliding; }
    bool isDragging() const { return dragging; }
    // The content moved by `delta` canvas units on the enabled axes, then kept covering the view.
    void MoveContent(const Vector2& delta);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void Update() override;

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{Field<&ScrollRect::content>("content"), Field<&ScrollRect::viewport>("viewport"),
                          Field<&ScrollRect::horizontal>("horizontal"),
                          Field<&ScrollRect::vertical>("vertical")};
    }

protected:
    void RemapReferences(const CloneMap& map) override;

private:
    Ref<RectTransform> View() const;
    // Content and view rectangles in the view's local space.
    bool Bounds(Rect& contentRect, Rect& viewRect) const;
    void SetContentOffset(const Vector2& offset, bool notify);

    bool dragging = false;
    bool gliding = false;
    Vector2 glideFrom;
    Vector2 glideTo;
    float glideSeconds = 0.0f;
    float glideElapsed = 0.0f;
    Ease glideEase = Ease::OutCubic;
};

} // namespace engine
