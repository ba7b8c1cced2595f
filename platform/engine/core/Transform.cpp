/*
 * Keeps each pose relative to its parent and works out world values on demand by recursing up the
 * parent chain, so moving a parent leaves its children's stored values alone. World setters
 * convert into the parent's space, store the local result and end in MarkChanged, which stamps the
 * transform and its whole subtree and calls their watches. Re-parenting moves the owning reference
 * between a parent's child list and the scene's root list, settles the pose, and only then tells
 * the components and updates the active state.
 */
#include "platform/engine/core/Transform.h"

#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/TransformWatch.h"
#include "platform/engine/scene/SceneRegistry.h"
#include "platform/engine/system/Log.h"

#include <algorithm>

namespace engine {

namespace {

// Component-wise a / b, with 0 where b is 0 (a zero scale cannot be undone).
Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
    auto divide = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

} // namespace

// The copy has no parent, children or watches, and its member initializer draws a new version, so
// a reader comparing stamps cannot take it for the original.
Transform::Transform(const Transform& other)
    : Component(other), hasChanged(true), localPos(other.localPos), localRot(other.localRot),
      localScl(other.localScl) {}

Transform::~Transform() {
    // Unwatch unlinks the head of this list, so the loop ends when the list is empty; without it
    // the watches would keep a pointer to a dead transform.
    while (watches != nullptr) {
        watches->Unwatch();
    }
}

// local pose

void Transform::SetLocalPosition(const Vector3& value) {
    ThrowIfDestroyed();
    localPos = value;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    ThrowIfDestroyed();
    // Normalized on every store, so rounding errors from many small turns do not build up in the
    // length.
    localRot = value.normalized();
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& value) {
    ThrowIfDestroyed();
    localScl = value;
    MarkChanged();
}

// world pose

Vector3 Transform::position() const {
    ThrowIfDestroyed();
    // With local position (1, 0, 0) under an unrotated root at (10, 0, 0) of scale 2, the result
    // is (12, 0, 0).
    return parentTransform != nullptr ? parentTransform->TransformPoint(localPos) : localPos;
}

void Transform::SetPosition(const Vector3& value) {
    ThrowIfDestroyed();
    // The reverse of position(): world x 12 under a root at 10 with scale 2 is stored as 1. On an
    // axis where the parent's scale is 0, the stored value is 0.
    localPos = parentTransform != nullptr ? parentTransform->InverseTransformPoint(value) : value;
    MarkChanged();
}

Quaternion Transform::rotation() const {
    ThrowIfDestroyed();
    return parentTransform != nullptr ? parentTransform->rotation() * localRot : localRot;
}

void Transform::SetRotation(const Quaternion& value) {
    ThrowIfDestroyed();
    // World is parent * local, so local is inverse(parent) * world; quaternion products do not
    // commute, so the order matters.
    Quaternion local =
        parentTransform != nullptr ? Quaternion::Inverse(parentTransform->rotation()) * value : value;
    localRot = local.normalized();
    MarkChanged();
}

// Both in one change: the watches and the children hear of it once.
void Transform::SetPositionAndRotation(const Vector3& newPosition, const Quaternion& newRotation) {
    ThrowIfDestroyed();
    if (parentTransform != nullptr) {
        localPos = parentTransform->InverseTransformPoint(newPosition);
        localRot = (Quaternion::Inverse(parentTransform->rotation()) * newRotation).normalized();
    } else {
        localPos = newPosition;
        localRot = newRotation.normalized();
    }
    MarkChanged();
}

Vector3 Transform::lossyScale() const {
    ThrowIfDestroyed();
    // Multiplies per axis and ignores rotation: parent (2, 1, 1) and local (1, 3, 1) give (2, 3,
    // 1) however the child is turned.
    return parentTransform != nullptr ? Vector3::Scale(parentTransform->lossyScale(), localScl) : localScl;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    ThrowIfDestroyed();
    Matrix4x4 local = Matrix4x4::TRS(localPos, localRot, localScl);
    // The parent stands on the left, so a point goes through the local pose first and then up the
    // chain.
    return parentTransform != nullptr ? parentTransform->localToWorldMatrix() * local : local;
}

// space conversion

Vector3 Transform::TransformPoint(const Vector3& point) const {
    ThrowIfDestroyed();
    // Scale, then rotation, then position; InverseTransformPoint undoes these in the opposite
    // order, so the two must change together.
    Vector3 inParent = localPos + localRot * Vector3::Scale(localScl, point);
    return parentTransform != nullptr ? parentTransform->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    ThrowIfDestroyed();
    // The recursion goes up first, so the root's pose is undone before that of any transform below
    // it.
    Vector3 inParent = parentTransform != nullptr ? parentTransform->InverseTransformPoint(point) : point;
    return SafeDivide(Quaternion::Inverse(localRot) * (inParent - localPos), localScl);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    // Scale plays no part, so the length is kept; rotation() makes the destroyed check.
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    ThrowIfDestroyed();
    Vector3 inParent = localRot * Vector3::Scale(localScl, vector);
    return parentTransform != nullptr ? parentTransform->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    ThrowIfDestroyed();
    Vector3 inParent = parentTransform != nullptr ? parentTransform->InverseTransformVector(vector) : vector;
    return SafeDivide(Quaternion::Inverse(localRot) * inParent, localScl);
}

// movement

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // A Self step is only rotated into world space, not scaled: (0, 0, 1) moves one world unit
    // even under a parent of scale 2.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // A turn multiplied on the right acts about the local axes; on the left, as below, about
        // the world axes.
        SetLocalRotation(localRot * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angleDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::AngleAxis(angleDegrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRot * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees) {
    Quaternion turn = Quaternion::AngleAxis(angleDegrees, axis);
    // Turns the offset from the pivot: position (1, 0, 0) about the origin by 180 degrees around
    // up lands at (-1, 0, 0). Position and rotation are set separately, so watches hear two
    // changes.
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - position();
    // Compares the squared length, so the limit is a distance of 1e-6.
    if (direction.sqrMagnitude() < 1e-12f) {
        return; // looking at its own position: keep the rotation
    }
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

// hierarchy

Ref<Transform> Transform::parent() const {
    ThrowIfDestroyed();
    return Ref<Transform>::From(parentTransform);
}

Ref<Transform> Transform::root() const {
    ThrowIfDestroyed();
    const Transform* each = this;
    while (each->parentTransform != nullptr) {
        each = each->parentTransform;
    }
    return Ref<Transform>::From(const_cast<Transform*>(each));
}

// The checks that refuse a move come before the first change, so a refused call leaves the
// hierarchy and the pose as they were.
void Transform::SetParent(const Ref<Transform>& newParent, bool worldPositionStays) {
    GameObject& object = owner();
    // An Awake run by the activation below may hand the object a new transform (a widget's
    // RectTransform); this one must outlive the call.
    Ref<Transform> hold = Ref<Transform>::From(this);
    Transform* target = newParent.get();
    if (target != nullptr) {
        target->ThrowIfDestroyed();
    }
    // Setting the same parent again does nothing: no new version, no callbacks and no change of
    // sibling order.
    if (target == parentTransform) {
        return;
    }
    // IsChildOf also counts the transform itself. A cycle would make every walk up the parent
    // chain endless.
    if (target != nullptr && target->IsChildOf(*this)) {
        Log::Error("SetParent: '" + object.name() + "' cannot go under '" + target->name() +
                   "', which is itself or one of its descendants; not moved");
        return;
    }
    if (target != nullptr && target->owner().isTemplate() != object.isTemplate()) {
        Log::Error("SetParent: '" + object.name() + "' and '" + target->name() +
                   "' are not both templates or both scene objects; not moved");
        return;
    }
    // Read before the detach, because once parentTransform changes these would be worked out from
    // the new chain.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    int32_t sceneHandle = object.scene().handle();

    // Takes the owning reference out of the old list; the local variable carries it until the new
    // list holds it.
    Ref<GameObject> owned =
        parentTransform != nullptr ? parentTransform->DetachChild(object) : SceneRegistry::RemoveRoot(object);
    if (owned.get() == nullptr) {
        owned = Ref<GameObject>::From(&object); // a template root, held by its asset entry
    }
    parentTransform = target;
    // Index -1 appends as the last child. A template without a new parent is not added to a
    // scene's roots.
    if (target != nullptr) {
        target->AttachChild(std::move(owned), -1);
    } else if (!object.isTemplate()) {
        SceneRegistry::AddRoot(owned, sceneHandle);
    }
    // World scale 2 under a parent of world scale 4 becomes local 0.5. The scale is written
    // directly because the setters after it mark the change.
    if (worldPositionStays) {
        localScl =
            parentTransform != nullptr ? SafeDivide(worldScale, parentTransform->lossyScale()) : worldScale;
        SetRotation(worldRotation);
        SetPosition(worldPosition);
    }
    OnParentChanged(worldPositionStays);
    // Comes after OnParentChanged so that pose edits made there are covered by this version. When
    // the local pose is kept, this is the only mark made here directly.
    MarkChanged();
    NotifyParentChanged();
    // Last, because activation can run Awake, which must find the links and pose already final.
    Lifecycle::UpdateHierarchyActive(object);
}

Ref<Transform> Transform::GetChild(int32_t index) const {
    ThrowIfDestroyed();
    if (index < 0 || index >= childCount()) {
        Log::Error("GetChild: '" + name() + "' has no child " + std::to_string(index) + " (it has " +
                   std::to_string(childCount()) + ")");
        return nullptr;
    }
    return children[static_cast<size_t>(index)]->transform();
}

Ref<Transform> Transform::Find(std::string_view nameOrPath) const {
    ThrowIfDestroyed();
    // For "a/b/c", the first part is "a" and "b/c" is looked up below it; without a slash the
    // whole text is the name.
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (const Ref<GameObject>& child : children) {
        if (child.get()->name() != first) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return child->transform();
        }
        // If the rest of the path fails under this child, the loop goes on, so a later sibling of
        // the same name can still match.
        if (Ref<Transform> found = child.get()->transformPtr->Find(nameOrPath.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

// A transform counts as a child of itself; SetParent relies on this.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* each = this; each != nullptr; each = each->parentTransform) {
        if (each == &ancestor) {
            return true;
        }
    }
    return false;
}

int32_t Transform::GetSiblingIndex() const {
    GameObject& object = owner();
    if (parentTransform != nullptr) {
        const auto& siblings = parentTransform->children;
        for (size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i].get() == &object) {
                return static_cast<int32_t>(i);
            }
        }
        return 0;
    }
    if (SceneRegistry::Record* scene = SceneRegistry::Find(object.scene().handle())) {
        for (size_t i = 0; i < scene->roots.size(); ++i) {
            if (scene->roots[i].get() == &object) {
                return static_cast<int32_t>(i);
            }
        }
    }
    // 0 is also the answer when the object is in no list, so it does not prove the object comes
    // first.
    return 0;
}

void Transform::SetSiblingIndex(int32_t index) {
    GameObject& object = owner();
    std::vector<Ref<GameObject>>* siblings = nullptr;
    if (parentTransform != nullptr) {
        siblings = &parentTransform->children;
    } else if (SceneRegistry::Record* scene = SceneRegistry::Find(object.scene().handle())) {
        siblings = &scene->roots;
    }
    if (siblings == nullptr || siblings->empty()) {
        return;
    }
    auto current = std::find_if(siblings->begin(), siblings->end(),
                                [&](const Ref<GameObject>& each) { return each.get() == &object; });
    if (current == siblings->end()) {
        return;
    }
    Ref<GameObject> moving = std::move(*current);
    siblings->erase(current);
    // The index counts places after the removal: moving A to 1 in [A, B, C] gives [B, A, C].
    // Negative values become 0 and large ones the end.
    size_t at = std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, siblings->size());
    siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(at), std::move(moving));
    // Stamps the moved transform and its subtree; siblings that shifted to make room get no new
    // version.
    MarkChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(INT32_MAX);
}

void Transform::DetachChildren() {
    ThrowIfDestroyed();
    // Iterates over a copy, because each SetParent call removes an entry from children.
    std::vector<Ref<GameObject>> detached = children;
    for (const Ref<GameObject>& child : detached) {
        child->transformRef().SetParent(nullptr, true);
    }
}

uint64_t Transform::NextChangeVersion() {
    static uint64_t last = 0; // main thread only, like the whole hierarchy
    // Incremented before use, so the first stamp is 1 and a reader can start from 0 as "never
    // synced".
    return ++last;
}

void Transform::MarkChanged() {
    version = NextChangeVersion();
    hasChanged = true;
    // This transform is already stamped when its watches run, but its descendants are not yet. The
    // link is read after the callback, which is why a callback must not change the list.
    for (TransformWatch* watch = watches; watch != nullptr; watch = watch->next) {
        watch->TransformChanged();
    }
    for (const Ref<GameObject>& child : children) {
        child.get()->transformPtr->MarkChanged();
    }
}

void Transform::AttachChild(Ref<GameObject> child, int32_t index) {
    if (index < 0 || index > childCount()) {
        children.push_back(std::move(child));
    } else {
        children.insert(children.begin() + index, std::move(child));
    }
}

Ref<GameObject> Transform::DetachChild(const GameObject& child) {
    for (auto each = children.begin(); each != children.end(); ++each) {
        if (each->get() == &child) {
            // Moved out before the erase, which would otherwise drop what may be the last
            // reference. A null result means the object was not a child here.
            Ref<GameObject> owned = std::move(*each);
            children.erase(each);
            return owned;
        }
    }
    return nullptr;
}

void Transform::NotifyParentChanged() {
    owner().VisitTree(true, [](GameObject& object) {
        std::vector<Ref<Component>> components = object.components();
        // Walks a copy of the list, so a callback that adds or removes components cannot
        // invalidate the loop.
        for (const Ref<Component>& component : components) {
            Guarded("OnTransformParentChanged", component.get(),
                    [&] { component.get()->OnTransformParentChanged(); });
        }
        return false;
    });
}

} // namespace engine
