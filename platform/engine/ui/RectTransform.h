#pragma once

#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {

class Camera;

// The transform of a widget object: a Transform that also lays the widget out inside its parent
// widget's rectangle. It is the object's own transform (GameObject::Create<RectTransform>, or a
// plain Transform replaced by AddComponent<RectTransform>), owned by the object like any
// transform; its pose, hierarchy and space conversions are the Transform's.
//
// Layout (all in the parent's local units, y up):
//   size            = parentSize * (anchorMax - anchorMin) + sizeDelta
//   reference point = parentRect.min + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot)
//   localPosition   = reference point + anchoredPosition   (the pivot's place in the parent)
// A widget whose parent is not a RectTransform lays out in a zero rectangle at the parent's origin.
// Every change is worked out at once, down the whole subtree: a child keeps its anchoredPosition
// when its parent's rectangle changes. Moving the transform directly (SetPosition,
// SetLocalPosition, Translate) is read back as a new anchoredPosition. On re-parenting, a widget
// whose local position was kept (SetParent(parent, false), Instantiate under a parent) keeps its
// anchoredPosition; one whose world position was kept reads its anchoredPosition back from the new
// place. A copy made by Instantiate keeps the layout settings and the anchored position.
class RectTransform : public Transform {
public:
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };

    // A new active widget object named `name` with a centred 100 x 100 rectangle, under `parent`
    // when given.
    static Ref<RectTransform> Create(std::string name, const Ref<RectTransform>& parent = nullptr);
    // The transform of a widget object, or null (no object, or a plain Transform).
    static Ref<RectTransform> Of(const Ref<GameObject>& object);

    RectTransform() = default;
    // A detached copy (Instantiate): the pose, the layout settings and the anchored position, laid
    // out as a root until it is put under a parent.
    RectTransform(const RectTransform& other);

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

    // hierarchy
    // Widgets move with the local layout kept by default (a plain Transform keeps the world pose).
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = false) {
        Transform::SetParent(parent, worldPositionStays);
    }

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{Property<&RectTransform::anchorMin, &RectTransform::SetAnchorMin>("anchorMin"),
                          Property<&RectTransform::anchorMax, &RectTransform::SetAnchorMax>("anchorMax"),
                          Property<&RectTransform::pivot, &RectTransform::SetPivot>("pivot"),
                          Property<&RectTransform::sizeDelta, &RectTransform::SetSizeDelta>("sizeDelta"),
                          Property<&RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition>(
                              "anchoredPosition")};
    }

protected:
    void OnParentChanged(bool worldPositionStays) override;

private:
    Vector2 ComputeReference() const;
    Vector2 ParentSize() const;
    // Keeps the current anchoredPosition against a freshly computed reference point; the widget
    // children follow.
    void Relayout();
    void LayoutChildren();
    void WriteLocal(const Vector2& xy);

    Vector2 minAnchor{0.5f, 0.5f};
    Vector2 maxAnchor{0.5f, 0.5f};
    Vector2 pivotPoint{0.5f, 0.5f};
    Vector2 deltaSize{100.0f, 100.0f};
    // The point of the parent's space the local x, y are measured from (anchoredPosition =
    // local x, y - layoutReference); every layout change keeps it at ComputeReference().
    Vector2 layoutReference;
};

} // namespace engine
