#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class TransformWatch;

enum class Space : int32_t { World = 0, Self = 1 };

// Position, rotation and scale of a game object relative to its parent, and the hierarchy:
// a transform owns its children's objects and links to its parent without owning it.
// World values are worked out from the parent chain when asked. Euler angles are degrees,
// applied Z, then X, then Y, and read back in [0, 360).
class Transform : public Component {
public:
    Transform() = default;
    // Copies the local pose only; the hierarchy is rebuilt by Instantiate.
    Transform(const Transform& other);
    // Its watches are told nothing from now on.
    ~Transform() override;

    // local pose
    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(const Vector3& value);
    Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(const Quaternion& value);
    Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(const Vector3& value);

    // world pose
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // The world scale, approximate under rotated non-uniform parents.
    Vector3 lossyScale() const;
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(const Vector3& value) { SetRotation(Quaternion::LookRotation(value)); }
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // space conversion
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Rotation only (no scale, no position).
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    // Rotation and scale (no position).
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    // movement
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    // Rotates by Euler degrees (Z, X, Y), about the local axes (Self) or the world axes.
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angleDegrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees);
    // Turns forward toward the point, keeping the world up as near to `worldUp` as it can.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }

    // hierarchy
    Ref<Transform> parent() const;
    // worldPositionStays keeps the world pose (the local pose is recomputed), otherwise the local
    // pose is kept. A parent inside this transform's own subtree is refused (reported).
    void SetParent(const Ref<Transform>& newParent, bool worldPositionStays = true);
    Ref<Transform> root() const;
    int32_t childCount() const { return static_cast<int32_t>(children.size()); }
    // Null (and a log line) when out of range.
    Ref<Transform> GetChild(int32_t index) const;
    // A direct child by name, or a path "child/grandchild".
    Ref<Transform> Find(std::string_view nameOrPath) const;
    bool IsChildOf(const Transform& ancestor) const;
    int32_t GetSiblingIndex() const;
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // A fresh stamp whenever this transform or an ancestor moves, turns, scales, is re-parented or
    // reordered. Stamps come from one process-wide sequence: never 0, never repeated, never shared
    // by two transforms. A system that mirrors transforms keeps the last stamp it synced to and
    // compares, so any number of readers each see every change (reading is O(1)); one that must
    // not walk everything it mirrors registers a TransformWatch to hear each change as it happens.
    uint64_t changeVersion() const { return version; }

    // Set on every change that gives a new changeVersion. The engine never clears it (its mirrors
    // compare changeVersion instead); it belongs to game code, and whoever reads it owns clearing it.
    bool hasChanged = true;

protected:
    // Runs once a new parent is set and the pose is final, before OnTransformParentChanged.
    // `worldPositionStays`: the place the transform has now is the one to keep (the world pose was
    // kept across the move, or the transform has just taken over its object's place from a plain
    // Transform); otherwise it keeps the local pose it had under the old parent. A copy made by
    // Instantiate starts as a root and is then put under its copied parent with false.
    virtual void OnParentChanged(bool worldPositionStays) { (void)worldPositionStays; }

private:
    friend class GameObject;
    friend class Object;
    friend class Lifecycle;
    friend class TransformWatch;
    void MarkChanged();
    void AttachChild(Ref<GameObject> child, int32_t index);
    Ref<GameObject> DetachChild(const GameObject& child);
    void NotifyParentChanged();
    static uint64_t NextChangeVersion();

    Vector3 localPos = Vector3::zero();
    Quaternion localRot = Quaternion::identity();
    Vector3 localScl = Vector3::one();
    uint64_t version = NextChangeVersion();
    Transform* parentTransform = nullptr;
    std::vector<Ref<GameObject>> children;
    TransformWatch* watches = nullptr; // linked through the watches, not owned
};

} // namespace engine
