#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {

class Camera;

// The layout of one widget inside its parent widget's rectangle. It lives on a widget object
// beside the object's Transform and drives that Transform's local x and y; rotation, scale, z
// and the hierarchy stay the Transform's (reached through the forwarding members below).
//
// Layout (all in the parent's local units, y up):
//   size            = parentSize * (anchorMax - anchorMin) + sizeDelta
//   reference point = parentRect.min + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot)
//   localPosition   = reference point + anchoredPosition   (the pivot's place in the parent)
// A widget whose parent has no RectTransform lays out in a zero rectangle at the parent's origin.
// Every change is worked out at once, down the whole subtree: a child keeps its anchoredPosition
// when its parent's rectangle changes. Moving the Transform directly is read back as a new
// anchoredPosition. On re-parenting, a widget whose local position was kept
// (SetParent(parent, false), Instantiate under a parent) keeps its anchoredPosition; one whose
// world position was kept reads its anchoredPosition back from the new place.
class RectTransform : public Component {
public:
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };

    // A new active widget object named `name` with a centred 100 x 100 rectangle, under `parent`
    // when given.
    static Ref<RectTransform> Create(std::string name, const Ref<RectTransform>& parent = nullptr);
    // The RectTransform of a widget object, or null.
    static Ref<RectTransform> Of(const Ref<GameObject>& object);

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    // layout inputs
    Vector2 anchorMin() const { return minAnchor; }
    void SetAnchorMin(const Vector2& value);
    Vector2 anchorMax() const { return maxAnchor; }
    void SetAnchorMax(const Vector2& value);
    void SetAnchors(const Vector2& min, const Vector2& max);
    Vector2 pivot() const { return pivotPoint; }
    void SetPivot(const Vector2& value);
    Vector2 sizeDelta() const { return deltaSize; }
    void SetSizeDelta(const Vector2& value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    // Edges relative to the anchors: offsetMin = lower-left corner - anchorMin point, etc.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);
    // Sets sizeDelta so that the rectangle gets `size` along the axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // layout results
    // The rectangle in its own local space, relative to the pivot.
    Rect rect() const;
    // Corners in the order lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;
    // The screen point (pixels) in this rectangle's local space (relative to the pivot), seen
    // through `camera` (null: a screen-space overlay, where world x, y are pixels). False when the
    // line of sight runs parallel to the rectangle.
    bool ScreenPointToLocalPoint(const Vector2& screenPoint, const Camera* camera, Vector2& local) const;
    bool ContainsScreenPoint(const Vector2& screenPoint, const Camera* camera) const;
    // The parent's RectTransform, or null.
    Ref<RectTransform> parentRect() const;

    // the Transform's pose and hierarchy, forwarded
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Vector3 localPosition() const;
    void SetLocalPosition(const Vector3& value);
    Vector3 localScale() const;
    void SetLocalScale(const Vector3& value);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    // Widgets move with the local layout kept by default.
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = false);

    void OnTransformParentChanged() override;

private:
    Vector2 ComputeReference() const;
    Vector2 ParentSize() const;
    // Keeps the current anchoredPosition against a freshly computed reference point; with
    // `subtree` the children follow.
    void Relayout(bool subtree);
    void LayoutChildren();
    void EnsureLaidOut() const;
    void WriteLocal(const Vector2& xy);

    Vector2 minAnchor{0.5f, 0.5f};
    Vector2 maxAnchor{0.5f, 0.5f};
    Vector2 pivotPoint{0.5f, 0.5f};
    Vector2 deltaSize{100.0f, 100.0f};
    // The reference point the Transform's local x, y were last laid out against, and that local
    // position (to tell a move made by the Transform itself).
    mutable Vector2 layoutReference;
    mutable Vector3 layoutLocal;
    mutable bool laidOut = false;
};

} // namespace engine
