/*
 * Builds game objects, keeps their component lists and runs lookups over the object tree. A
 * component added to an object goes through Attach, which records it and then hands it to
 * Lifecycle, where Awake and OnEnable may run before the call returns; only a replacement
 * transform bypasses this and takes over slot 0. VisitTree carries the component searches in the
 * header's templates as well as the scene-wide lookups by plain name and by tag. Since destruction
 * sets transformPtr to null, methods check for a destroyed object before they follow it.
 */
#include "platform/engine/core/GameObject.h"

#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/ScratchLists.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TransformWatch.h"
#include "platform/engine/core/TypeName.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneRegistry.h"
#include "platform/engine/system/Log.h"

#include <typeinfo>

namespace engine {

GameObject::GameObject(Key, std::string name) : Object(std::move(name)) {}

// The component list starts empty and transformPtr null, because a component has a single
// ownerObject and cannot be shared with the original.
GameObject::GameObject(Key, const GameObject& original)
    : Object(original), objectTag(original.objectTag), objectLayer(original.objectLayer),
      selfActive(original.selfActive) {}

Ref<GameObject> GameObject::Create(std::string name) {
    return CreateWith(std::move(name), std::make_shared<Transform>(), &CopyTransform<Transform>);
}

Ref<GameObject> GameObject::CreateWith(std::string name, std::shared_ptr<Transform> transform,
                                       TransformCopier copier) {
    auto object = std::make_shared<GameObject>(Key{}, std::move(name));
    object->templateAsset = Lifecycle::isBuildingTemplate();
    object->transformCopier = copier;
    // The null copier keeps both lists aligned: a transform is copied through transformCopier, and
    // CopyTree starts its component loop at index 1.
    object->Attach(Ref<Component>(std::move(transform)), nullptr);
    Ref<GameObject> ref(std::move(object));
    if (ref->templateAsset) {
        // No scene owns a template part, so it is held until the outermost TemplateScope closes.
        // Its hierarchyActive stays false.
        Lifecycle::HoldTemplatePart(ref);
    } else {
        SceneRegistry::AddRoot(ref, SceneRegistry::Active().handle);
        // A new root has selfActive true and no parent, so this is the value SetHierarchyFlags
        // would work out.
        ref->hierarchyActive = true;
    }
    return ref;
}

Ref<Transform> GameObject::ReplaceTransform(std::shared_ptr<Transform> replacement, TransformCopier copier) {
    if (isBeingDestroyed()) {
        throw MissingReferenceException(ToString() + " is being destroyed; its transform cannot be replaced");
    }
    Transform& old = *transformPtr;
    // typeid on the reference gives the dynamic type, so only an exact Transform passes.
    // AddComponent<T> has already returned an existing T before it gets here.
    if (typeid(old) != typeid(Transform)) {
        Log::Error("AddComponent: the transform of '" + name() + "' is a " + TypeNameOf(old) + "; a " +
                   TypeNameOf(*replacement) + " cannot replace it");
        return nullptr;
    }
    Ref<Component> retired = componentList.front(); // keeps the old one alive for its holders
    Transform& taken = *replacement;
    taken.localPos = old.localPos;
    taken.localRot = old.localRot;
    taken.localScl = old.localScl;
    // The parent's child list holds game objects, not transforms, so it needs no change.
    taken.parentTransform = std::exchange(old.parentTransform, nullptr);
    taken.children = std::move(old.children);
    old.children.clear();
    // Children point at their parent's transform with a raw pointer, which would otherwise still
    // lead to the retired one.
    for (const Ref<GameObject>& child : taken.children) {
        child.get()->transformPtr->parentTransform = &taken;
    }
    // The loop advances because Unwatch takes the head off old.watches; the reference is taken
    // first so the same watch can be moved to the new transform.
    while (old.watches != nullptr) { // the watches follow the object's transform
        TransformWatch& watch = *old.watches;
        watch.Unwatch();
        watch.Watch(taken);
    }
    taken.ownerObject = this;
    taken.Object::SetName(name());
    // Slot 0 is overwritten in place, so the indexes shared with `copiers` do not shift.
    componentList.front() = Ref<Component>(std::move(replacement));
    transformPtr = &taken;
    transformCopier = copier;
    // Marks the old transform destroyed directly, without the destruction queue or callbacks;
    // going through DestroyComponent would be refused while it was still the object's transform.
    Lifecycle::MarkReplaced(*retired.get());
    taken.OnParentChanged(true); // the place it took over is the one to keep
    taken.MarkChanged();
    return Ref<Transform>::From(&taken);
}

void GameObject::WarnTransformKept() const {
    Log::Warning("AddComponent: the transform of '" + name() + "' already is a " + TypeNameOf(*transformPtr) +
                 "; it is returned");
}

void GameObject::Attach(Ref<Component> component, void (*copier)(const Component&, GameObject&)) {
    ThrowIfDestroyed();
    if (isBeingDestroyed()) {
        throw MissingReferenceException(ToString() + " is being destroyed; no component can be added");
    }
    Component& added = *component.get();
    added.ownerObject = this;
    added.SetName(name());
    // The first attach comes from CreateWith and sets the transform; later ones leave it alone.
    if (transformPtr == nullptr) {
        transformPtr = dynamic_cast<Transform*>(&added);
    }
    // Both lists grow before Lifecycle is told, since an Awake run from there may add or remove
    // components and relies on matching indexes. `added` refers to the component itself, so moving
    // the handle does not affect it.
    componentList.push_back(std::move(component));
    copiers.push_back(copier);
    Lifecycle::OnAttached(added);
}

void GameObject::SetName(std::string value) {
    for (const Ref<Component>& component : componentList) {
        // The qualified call skips virtual dispatch, so no override of SetName runs for the
        // component.
        component.get()->Object::SetName(value);
    }
    // Moved only now, because the loop above still reads the value.
    Object::SetName(std::move(value));
}

bool GameObject::activeSelf() const {
    ThrowIfDestroyed();
    return selfActive;
}

bool GameObject::activeInHierarchy() const {
    ThrowIfDestroyed();
    return hierarchyActive;
}

void GameObject::SetActive(bool value) {
    ThrowIfDestroyed();
    if (selfActive == value) {
        return; // also SetActive(false) inside this object's own OnDisable
    }
    // Stored before any callback runs, so a nested call with the same value returns early. Under
    // an inactive parent only this flag changes: hierarchyActive stays false and no callbacks run.
    selfActive = value;
    Lifecycle::UpdateHierarchyActive(*this);
}

const std::string& GameObject::tag() const {
    ThrowIfDestroyed();
    return objectTag;
}

void GameObject::SetTag(std::string value) {
    ThrowIfDestroyed();
    objectTag = std::move(value);
}

bool GameObject::CompareTag(std::string_view value) const {
    return tag() == value;
}

int32_t GameObject::layer() const {
    ThrowIfDestroyed();
    return objectLayer;
}

void GameObject::SetLayer(int32_t value) {
    ThrowIfDestroyed();
    if (value < 0 || value > 31) {
        Log::Error("SetLayer: layer " + std::to_string(value) + " of '" + name() +
                   "' is not in 0-31; ignored");
        return;
    }
    objectLayer = value;
}

Scene GameObject::scene() const {
    ThrowIfDestroyed();
    const GameObject* root = this;
    // sceneHandle is meaningful on a root only, so the search climbs until there is no parent.
    while (root->transformPtr->parentTransform != nullptr) {
        root = root->transformPtr->parentTransform->ownerObject;
    }
    return SceneRegistry::MakeScene(root->templateAsset ? 0 : root->sceneHandle);
}

Ref<Transform> GameObject::transform() const {
    return Ref<Transform>::From(&transformRef());
}

Transform& GameObject::transformRef() const {
    ThrowIfDestroyed();
    return *transformPtr;
}

const std::vector<Ref<Component>>& GameObject::components() const {
    ThrowIfDestroyed();
    return componentList;
}

bool GameObject::VisitTree(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    if (IsDestroyed() || (!includeInactive && !hierarchyActive)) {
        return false;
    }
    // Keeps this object in memory if the visitor destroys it and its owner lets go.
    Ref<GameObject> hold = Ref<GameObject>::From(this);
    if (visit(*this)) {
        return true;
    }
    // Destruction leaves transformPtr null, so the children can no longer be read. Returning false
    // lets the walk go on with the siblings.
    if (IsDestroyed()) {
        return false;
    }
    // A copy (a visit may change the children), in a reused list: walks run every frame.
    auto lease = ScratchLists<Ref<GameObject>>::Shared().Take();
    std::vector<Ref<GameObject>>& children = *lease;
    children.assign(transformPtr->children.begin(), transformPtr->children.end());
    for (const Ref<GameObject>& child : children) {
        // A child destroyed by an earlier visit is still held by the list and returns false at
        // once.
        if (child.get()->VisitTree(includeInactive, visit)) {
            return true;
        }
    }
    return false;
}

bool GameObject::VisitParents(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    for (GameObject* each = this; each != nullptr && !each->IsDestroyed();) {
        // Read before the visit, since a visitor that destroys this object leaves its transformPtr
        // null.
        Transform* parent = each->transformPtr->parentTransform;
        // An inactive object is passed over but the climb continues, unlike VisitTree, which drops
        // the whole subtree.
        if ((includeInactive || each->hierarchyActive) && visit(*each)) {
            return true;
        }
        each = parent != nullptr ? parent->ownerObject : nullptr;
    }
    return false;
}

namespace {

// Visits the active objects of every loaded scene, in hierarchy order.
bool VisitActive(const std::function<bool(GameObject&)>& visit) {
    for (SceneRegistry::Record* scene : SceneRegistry::Loaded()) {
        // A copy, so the loop does not depend on the scene's root list staying unchanged during
        // the visits.
        std::vector<Ref<GameObject>> roots = scene->roots;
        for (const Ref<GameObject>& root : roots) {
            if (root && root->VisitTree(false, visit)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    Ref<GameObject> found;
    size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        VisitActive([&](GameObject& object) {
            if (object.name() == nameOrPath) {
                found = Ref<GameObject>::From(&object);
            }
            return static_cast<bool>(found);
        });
        return found;
    }
    // A path starts at a root object.
    std::string_view rootName = nameOrPath.substr(0, slash);
    // "Root/Child/Grandchild" splits at index 4 into "Root" and "Child/Grandchild"; the rest is
    // resolved relative to the root's transform.
    std::string_view rest = nameOrPath.substr(slash + 1);
    for (SceneRegistry::Record* scene : SceneRegistry::Loaded()) {
        for (const Ref<GameObject>& root : scene->roots) {
            if (root && root->hierarchyActive && root->name() == rootName) {
                Ref<Transform> child = root->transformPtr->Find(rest);
                // A missing or inactive target does not end the search, as another root may have
                // the same name.
                if (child && child->owner().hierarchyActive) {
                    return child->gameObject();
                }
            }
        }
    }
    return found;
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    Ref<GameObject> found;
    VisitActive([&](GameObject& object) {
        if (object.objectTag == tag) {
            found = Ref<GameObject>::From(&object);
        }
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> found;
    VisitActive([&](GameObject& object) {
        if (object.objectTag == tag) {
            found.push_back(Ref<GameObject>::From(&object));
        }
        // Never stops the walk, so the matches come back in hierarchy order, scene by scene.
        return false;
    });
    return found;
}

} // namespace engine
