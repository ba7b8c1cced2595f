/*
 * Copies a game object with its subtree and places the result in the scene or under a parent.
 * CopyTree works recursively and records each original with its copy in the CloneMap;
 * InstantiateWithMap then names and places the top and lets the copied components remap their
 * references. A BuildScope is open throughout, so activation waits for the finished tree.
 */
#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeName.h"
#include "platform/engine/system/Log.h"

namespace engine {

// Copies `original` and its subtree; the copy of the top is a new root, the copies of the
// children are attached under it with their local poses. Each copy's transform is a copy of the
// original's, of the same type.
Ref<GameObject> Object::CopyTree(const GameObject& original, CloneMap& map,
                                 std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto& copies = map.copies;
    const Transform& from = original.transformRef();
    Ref<GameObject> copy =
        GameObject::CreateWith(original.name(), original.transformCopier(from), original.transformCopier);
    GameObject& target = *copy.get();
    copies[&original] = copy;
    target.SetTag(original.tag());
    target.SetLayer(original.layer());
    // A new object starts with selfActive true, so only false has to be carried over.
    if (!original.activeSelf()) {
        target.SetActive(false);
    }
    copies[&from] = target.transform();

    const auto& components = original.components();
    // Index 0 is the transform, already copied above; its null copier would be reported as an
    // error here.
    for (size_t i = 1; i < components.size(); ++i) {
        const Component& component = *components[i].get();
        if (auto copier = original.copiers[i]) {
            copier(component, target);
            // The copier ends in Attach, which appends, so the new component is the last one. The
            // open BuildScope keeps an Awake from adding another in between.
            const Ref<Component>& made = target.components().back();
            copies[&component] = made;
            pairs.emplace_back(&component, made.get());
        } else {
            Log::Error("Instantiate: the " + TypeNameOf(component) + " of '" + original.name() +
                       "' cannot be copied (no copy constructor); the copy lacks it");
        }
    }
    for (int32_t i = 0; i < from.childCount(); ++i) {
        Ref<GameObject> child = CopyTree(*from.GetChild(i)->gameObject().get(), map, pairs);
        child->transformRef().SetParent(copy->transform(), false);
    }
    return copy;
}

Ref<GameObject> Object::InstantiateWithMap(const Ref<GameObject>& original, const Ref<Transform>& parent,
                                           bool worldPositionStays, const Vector3* position,
                                           const Quaternion* rotation, const Object* wanted,
                                           Ref<Object>* found) {
    // A null handle and a destroyed original are told apart: this check covers the first,
    // ThrowIfDestroyed the second.
    if (original.get() == nullptr) {
        ThrowNullReference("the original of Instantiate");
    }
    original->ThrowIfDestroyed();
    // Awake/OnEnable of the whole copy wait until it is complete and placed.
    Lifecycle::BuildScope scope;
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    Ref<GameObject> copy = CopyTree(*original.get(), map, pairs);
    copy->SetName(original->name() + "(Clone)");
    Transform& placed = copy->transformRef();
    // The copy is still a root here, so local values are world values. With a parent at (10,0,0),
    // unrotated and unscaled, an original at local (1,0,0) gives (11,0,0); without this step the
    // copy would keep (1,0,0).
    if (parent.get() == nullptr || worldPositionStays) {
        // Start from the original's world pose.
        placed.SetLocalPosition(original->transformRef().position());
        placed.SetLocalRotation(original->transformRef().rotation());
        placed.SetLocalScale(original->transformRef().lossyScale());
    }
    if (parent.get() != nullptr) {
        // The parent may lie inside the original: the tree is fully copied by now, so the copy
        // cannot contain itself.
        placed.SetParent(parent, worldPositionStays);
    }
    if (position != nullptr && rotation != nullptr) {
        placed.SetPositionAndRotation(*position, *rotation);
    }
    // Runs once the map is complete, since a component may refer to an object copied after it.
    for (const auto& pair : pairs) {
        const auto& to = pair.second; // a plain name: clang 14 cannot capture a structured binding
        Guarded("RemapReferences", to, [&] { to->RemapReferences(map); });
    }
    if (found != nullptr && wanted != nullptr) {
        // A component that could not be copied has no entry, so the caller gets an empty handle.
        auto match = map.copies.find(wanted);
        *found = match != map.copies.end() ? match->second : Ref<Object>();
    }
    // Unless an outer scope is open, the pending Awake and OnEnable calls run as this returns,
    // before the caller has the copy.
    return copy;
}

Ref<GameObject> Object::Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent,
                                    bool worldPositionStays) {
    return InstantiateWithMap(original, parent, worldPositionStays, nullptr, nullptr, nullptr, nullptr);
}

Ref<GameObject> Object::Instantiate(const Ref<GameObject>& original, const Vector3& position,
                                    const Quaternion& rotation, const Ref<Transform>& parent) {
    return InstantiateWithMap(original, parent, true, &position, &rotation, nullptr, nullptr);
}

} // namespace engine
