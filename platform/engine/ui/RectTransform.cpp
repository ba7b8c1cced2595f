#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/GameObject.h"

#include <cmath>

namespace engine {

Ref<RectTransform> RectTransform::Create(std::string name, const Ref<RectTransform>& parent) {
    Ref<GameObject> object = GameObject::Create(std::move(name));
    Ref<RectTransform> widget = object->AddComponent<RectTransform>();
    widget->EnsureLaidOut();
    if (parent) {
        widget->SetParent(parent->transform(), false);
    }
    return widget;
}

Ref<RectTransform> RectTransform::Of(const Ref<GameObject>& object) {
    return object ? object->GetComponent<RectTransform>() : Ref<RectTransform>();
}

// layout inputs

void RectTransform::SetAnchorMin(const Vector2& value) {
    EnsureLaidOut();
    minAnchor = value;
    Relayout(true);
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    EnsureLaidOut();
    maxAnchor = value;
    Relayout(true);
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    EnsureLaidOut();
    minAnchor = min;
    maxAnchor = max;
    Relayout(true);
}

void RectTransform::SetPivot(const Vector2& value) {
    EnsureLaidOut();
    pivotPoint = value;
    Relayout(true);
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    EnsureLaidOut();
    if (value == deltaSize) {
        return;
    }
    deltaSize = value;
    LayoutChildren();
}

Vector2 RectTransform::anchoredPosition() const {
    EnsureLaidOut();
    return Vector2(transform()->localPosition()) - layoutReference;
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    EnsureLaidOut();
    WriteLocal(layoutReference + value);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - deltaSize * pivotPoint;
}

void RectTransform::SetOffsetMin(const Vector2& value) {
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
    delta[i] = size - ParentSize()[i] * (maxAnchor[i] - minAnchor[i]);
    SetSizeDelta(delta);
}

// layout results

Rect RectTransform::rect() const {
    Vector2 size = ParentSize() * (maxAnchor - minAnchor) + deltaSize;
    return Rect(Vector2(-size.x * pivotPoint.x, -size.y * pivotPoint.y), size);
}

std::array<Vector3, 4> RectTransform::localCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    std::array<Vector3, 4> corners = localCorners();
    const Transform& own = owner().transformRef();
    for (Vector3& corner : corners) {
        corner = own.TransformPoint(corner);
    }
    return corners;
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint, const Camera* camera,
                                            Vector2& local) const {
    const Transform& own = owner().transformRef();
    Ray ray = camera != nullptr ? camera->ScreenPointToRay(Vector3(screenPoint))
                                : Ray(Vector3(screenPoint.x, screenPoint.y, -1.0f), Vector3::forward());
    Vector3 normal = own.rotation() * Vector3::forward();
    float facing = Vector3::Dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-6f) {
        return false;
    }
    float distance = Vector3::Dot(own.position() - ray.origin, normal) / facing;
    local = Vector2(own.InverseTransformPoint(ray.GetPoint(distance)));
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint, const Camera* camera) const {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screenPoint, camera, local)) {
        return false;
    }
    Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Ref<RectTransform> RectTransform::parentRect() const {
    Ref<Transform> parent = owner().transformRef().parent();
    return parent ? parent->GetComponent<RectTransform>() : Ref<RectTransform>();
}

Vector2 RectTransform::ParentSize() const {
    Ref<RectTransform> parent = parentRect();
    return parent ? parent->rect().size() : Vector2::zero();
}

Vector2 RectTransform::ComputeReference() const {
    Ref<RectTransform> parent = parentRect();
    if (!parent) {
        return Vector2::zero();
    }
    Rect area = parent->rect();
    Vector2 anchor = minAnchor + (maxAnchor - minAnchor) * pivotPoint;
    return area.min() + area.size() * anchor;
}

// pose forwarding

Vector3 RectTransform::position() const {
    return transform()->position();
}

void RectTransform::SetPosition(const Vector3& value) {
    EnsureLaidOut();
    transform()->SetPosition(value);
}

Vector3 RectTransform::localPosition() const {
    return transform()->localPosition();
}

void RectTransform::SetLocalPosition(const Vector3& value) {
    EnsureLaidOut();
    transform()->SetLocalPosition(value);
}

Vector3 RectTransform::localScale() const {
    return transform()->localScale();
}

void RectTransform::SetLocalScale(const Vector3& value) {
    transform()->SetLocalScale(value);
}

Vector3 RectTransform::localEulerAngles() const {
    return transform()->localEulerAngles();
}

void RectTransform::SetLocalEulerAngles(const Vector3& degrees) {
    transform()->SetLocalEulerAngles(degrees);
}

void RectTransform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
    EnsureLaidOut();
    transform()->SetParent(parent, worldPositionStays);
}

// layout work

void RectTransform::EnsureLaidOut() const {
    if (laidOut) {
        return;
    }
    // Added to an object that already had a pose: its place becomes the anchored position.
    laidOut = true;
    layoutReference = ComputeReference();
    layoutLocal = transform()->localPosition();
}

void RectTransform::WriteLocal(const Vector2& xy) {
    Transform& own = owner().transformRef();
    Vector3 local = own.localPosition();
    layoutLocal = Vector3(xy.x, xy.y, local.z);
    if (layoutLocal != local) {
        own.SetLocalPosition(layoutLocal);
    }
}

void RectTransform::Relayout(bool subtree) {
    Vector2 anchored = Vector2(owner().transformRef().localPosition()) - layoutReference;
    layoutReference = ComputeReference();
    WriteLocal(layoutReference + anchored);
    if (subtree) {
        LayoutChildren();
    }
}

void RectTransform::LayoutChildren() {
    const Transform& own = owner().transformRef();
    for (int32_t i = 0; i < own.childCount(); ++i) {
        Ref<RectTransform> child = own.GetChild(i)->GetComponent<RectTransform>();
        if (child) {
            child->EnsureLaidOut();
            child->Relayout(true);
        }
    }
}

void RectTransform::OnTransformParentChanged() {
    if (!laidOut) {
        EnsureLaidOut();
        return;
    }
    Vector3 local = owner().transformRef().localPosition();
    if (local != layoutLocal) {
        // The move kept the world position: read the anchored position back from there.
        layoutReference = ComputeReference();
        layoutLocal = local;
        return;
    }
    // Descendants get their own call after this one, parents first.
    Relayout(false);
}

} // namespace engine
