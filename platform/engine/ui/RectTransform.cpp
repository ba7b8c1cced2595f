/*
 * Keeps widget rectangles laid out by pushing changes down the tree. The position is stored as the
 * transform's local x, y, while the size is derived by rect() from the parent's size on each call.
 * Anchor, pivot and parent changes recompute layoutReference, the point that anchoredPosition is
 * measured from, and then visit the child widgets. The local position and layoutReference must
 * therefore change together, or the anchored position read back shifts.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/GameObject.h"

#include <cmath>

namespace engine {

namespace {

// Exactly the same (Vector2's == allows a small distance, which would swallow a small real change).
bool SameValue(const Vector2& a, const Vector2& b) {
    return a.x == b.x && a.y == b.y;
}

} // namespace

Ref<RectTransform> RectTransform::Create(std::string name, const Ref<RectTransform>& parent) {
    Ref<RectTransform> widget = Of(GameObject::Create<RectTransform>(std::move(name)));
    if (parent) {
        widget->SetParent(parent, false);
    }
    return widget;
}

Ref<RectTransform> RectTransform::Of(const Ref<GameObject>& object) {
    return object ? Cast<RectTransform>(object->transform()) : Ref<RectTransform>();
}

// The source's local x, y still include its parent's reference point, so they are replaced by the
// anchored position alone: reference (50, 20) and local (60, 25) give the copy local (10, 5).
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other), minAnchor(other.minAnchor), maxAnchor(other.maxAnchor), pivotPoint(other.pivotPoint),
      deltaSize(other.deltaSize) {
    // Detached, the reference point is the origin.
    WriteLocal(other.anchoredPosition());
}

// layout inputs

void RectTransform::SetAnchorMin(const Vector2& value) {
    SetAnchors(value, maxAnchor);
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    SetAnchors(minAnchor, value);
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    if (SameValue(min, minAnchor) && SameValue(max, maxAnchor)) {
        return; // the layout is already worked out for these anchors
    }
    minAnchor = min;
    maxAnchor = max;
    Relayout();
}

void RectTransform::SetPivot(const Vector2& value) {
    if (SameValue(value, pivotPoint)) {
        return;
    }
    pivotPoint = value;
    Relayout();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    if (value == deltaSize) {
        return;
    }
    deltaSize = value;
    // The widget's own reference point depends on the parent's rectangle, the anchors and the
    // pivot, not on sizeDelta, so only the children have to move.
    LayoutChildren();
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(localPosition()) - layoutReference;
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    // The children need no layout here: their positions are relative to this pivot, and the
    // rectangle keeps its size.
    WriteLocal(layoutReference + value);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - deltaSize * pivotPoint;
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    // Read before anything is written, since both offsets derive from the position and size
    // changed below. With pivot 0.5, size 100 and position 0, moving the lower edge from -50 to
    // -70 gives size 120 and position -10, and the upper edge stays at 50.
    Vector2 max = offsetMax();
    Vector2 size = max - value;
    SetAnchoredPosition(value + size * pivotPoint);
    SetSizeDelta(size);
}

Vector2 RectTransform::offsetMax() const {
    return offsetMin() + deltaSize;
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    Vector2 min = offsetMin();
    Vector2 size = value - min;
    SetAnchoredPosition(min + size * pivotPoint);
    SetSizeDelta(size);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 delta = deltaSize;
    // Solves the size formula in rect() for sizeDelta: under a parent 400 wide with anchors 0.25
    // and 0.75, a size of 250 needs a delta of 250 - 200 = 50.
    delta[i] = size - ParentSize()[i] * (maxAnchor[i] - minAnchor[i]);
    SetSizeDelta(delta);
}

// layout results

Rect RectTransform::rect() const {
    Vector2 size = ParentSize() * (maxAnchor - minAnchor) + deltaSize;
    // Puts the pivot at the local origin: size 200 x 100 with pivot (0, 1) gives a lower-left
    // corner of (0, -100).
    return Rect(Vector2(-size.x * pivotPoint.x, -size.y * pivotPoint.y), size);
}

std::array<Vector3, 4> RectTransform::localCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    std::array<Vector3, 4> corners = localCorners();
    for (Vector3& corner : corners) {
        corner = TransformPoint(corner);
    }
    return corners;
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint, const Camera* camera,
                                            Vector2& local) const {
    Ray ray = camera != nullptr ? camera->ScreenPointToRay(Vector3(screenPoint))
                                : Ray(Vector3(screenPoint.x, screenPoint.y, -1.0f), Vector3::forward());
    Vector3 normal = rotation() * Vector3::forward();
    float facing = Vector3::Dot(ray.direction, normal);
    // The division below needs a ray that meets the plane; when this returns false, `local` is
    // left untouched.
    if (std::fabs(facing) < 1e-6f) {
        return false;
    }
    float distance = Vector3::Dot(position() - ray.origin, normal) / facing;
    local = Vector2(InverseTransformPoint(ray.GetPoint(distance)));
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint, const Camera* camera) const {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screenPoint, camera, local)) {
        return false;
    }
    Rect r = rect();
    // Points exactly on an edge count as inside.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Ref<RectTransform> RectTransform::parentRect() const {
    return Cast<RectTransform>(parent());
}

Vector2 RectTransform::ParentSize() const {
    Ref<RectTransform> parent = parentRect();
    // Climbs through rect() for as long as the parents are widgets, so the cost grows with depth.
    // Without a parent widget the size is just sizeDelta.
    return parent ? parent->rect().size() : Vector2::zero();
}

Vector2 RectTransform::ComputeReference() const {
    Ref<RectTransform> parent = parentRect();
    if (!parent) {
        return Vector2::zero();
    }
    Rect area = parent->rect();
    // When the anchors are apart, the pivot picks the point between them. For a parent spanning
    // -200 to 200 in x, anchors 0.25 and 0.75 with pivot 0 give 0.25, so the reference is -200 +
    // 400 * 0.25 = -100.
    Vector2 anchor = minAnchor + (maxAnchor - minAnchor) * pivotPoint;
    return area.min() + area.size() * anchor;
}

// layout work

void RectTransform::WriteLocal(const Vector2& xy) {
    Vector3 local = localPosition();
    // Layout governs x and y only; a depth set on the transform is carried over.
    Vector3 laidOut(xy.x, xy.y, local.z);
    if (laidOut != local) {
        SetLocalPosition(laidOut);
    }
}

void RectTransform::Relayout() {
    // Has to be read while the old layoutReference is still in place. With reference 50 and local
    // 60 it is 10; if the new reference is 80, the local value becomes 90.
    Vector2 anchored = anchoredPosition();
    layoutReference = ComputeReference();
    WriteLocal(layoutReference + anchored);
    LayoutChildren();
}

void RectTransform::LayoutChildren() {
    for (int32_t i = 0; i < childCount(); ++i) {
        // A plain Transform is passed over with its subtree, because widgets directly under it lay
        // out in a zero rectangle that does not depend on this one.
        if (Ref<RectTransform> child = Cast<RectTransform>(GetChild(i))) {
            child->Relayout();
        }
    }
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
    if (worldPositionStays) {
        layoutReference = ComputeReference(); // the place stays: the anchored position is read back
        // With the anchors apart, a new parent changes this rectangle's size even though its place
        // stays, so the children still have to follow.
        LayoutChildren();
    } else {
        Relayout();
    }
}

} // namespace engine
