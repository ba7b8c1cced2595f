#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/scene/Scene.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Transform;
template <class T> void NoteBehaviourType(T& behaviour); // Behaviour.h

// An object of a scene: a name, a tag, a layer (0-31), its own active flag and the one it has in
// the hierarchy, a Transform (always its first component) and its other components, which it
// owns. Root objects are owned by their scene, children by their parent's transform.
//
// The transform is a plain Transform or one of a type derived from it (a widget's RectTransform),
// chosen at creation (Create<T>) or by AddComponent<T>, which hands a plain Transform's place,
// pose and children over to a new T. Copies made by Instantiate keep the transform's type.
//
// Activation: an object is active in the hierarchy when it and all its ancestors are active.
// The first time a component's object is active, its Awake runs, then OnEnable when it is enabled;
// SetActive(false) runs OnDisable on every affected component, parents before children, and
// stops their routines. These run at once, unless the object is being built by Instantiate, a
// template builder or a scene builder: then they run when the build is done.
class GameObject final : public Object {
    struct Key {};

public:
    // A new active root object in the active scene (or a template part inside a template builder).
    static Ref<GameObject> Create(std::string name = "New Game Object");
    // The same, with a transform of type T.
    template <class T>
    requires std::derived_from<T, Transform>
    static Ref<GameObject> Create(std::string name = "New Game Object");

    GameObject(Key, std::string name);
    GameObject(Key, const GameObject& original);

    // Renames the object and its components (they carry its name).
    void SetName(std::string value) override;

    // activation
    bool activeSelf() const;
    bool activeInHierarchy() const;
    void SetActive(bool value);

    // identity within the scene
    const std::string& tag() const;
    void SetTag(std::string value);
    bool CompareTag(std::string_view value) const;
    int32_t layer() const;
    // Layers are 0 to 31; another value is reported and ignored.
    void SetLayer(int32_t value);
    Scene scene() const;
    // Built by a template builder (an asset: never awake, never found by lookups).
    bool isTemplate() const { return templateAsset; }

    Ref<Transform> transform() const;
    Transform& transformRef() const;

    // components
    // A T of a Transform type replaces a plain Transform: the new transform takes over its pose,
    // parent and children, and the old one is destroyed (its handles test false). When the
    // transform already is a T it is returned (with a warning); another Transform type is refused
    // (an error, null).
    template <class T, class... Args> Ref<T> AddComponent(Args&&... args);
    template <class T> Ref<T> GetComponent() const;
    template <class T> std::vector<Ref<T>> GetComponents() const;
    // This object, then its descendants depth first; inactive objects only when asked.
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors up to the root; inactive objects only when asked.
    template <class T> Ref<T> GetComponentInParent(bool includeInactive = false) const;
    // All components in the order they were added (the Transform first).
    const std::vector<Ref<Component>>& components() const;

    // scene-wide lookups (active objects of the loaded scenes)
    // By name, or by path "Root/Child/Grandchild".
    static Ref<GameObject> Find(std::string_view nameOrPath);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

    // Visits this object and its descendants depth first, parents first; objects that are not
    // active in the hierarchy (and their subtrees) only when `includeInactive`. Stops when the
    // visitor returns true.
    bool VisitTree(bool includeInactive, const std::function<bool(GameObject&)>& visit);
    bool VisitParents(bool includeInactive, const std::function<bool(GameObject&)>& visit);

private:
    friend class Object;
    friend class Lifecycle;
    friend class Transform;
    friend class SceneManager;
    friend class SceneRegistry;
    template <class T> static void CopyComponent(const Component& source, GameObject& target) {
        auto copy = std::make_shared<T>(static_cast<const T&>(source));
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            NoteBehaviourType(*copy);
        }
        target.Attach(Ref<Component>(std::move(copy)), &CopyComponent<T>);
    }
    // Copies a transform of type T for Instantiate (a detached copy: pose and settings only).
    using TransformCopier = std::shared_ptr<Transform> (*)(const Transform&);
    template <class T> static std::shared_ptr<Transform> CopyTransform(const Transform& source) {
        return std::make_shared<T>(static_cast<const T&>(source));
    }
    static Ref<GameObject> CreateWith(std::string name, std::shared_ptr<Transform> transform,
                                      TransformCopier copier);
    Ref<Transform> ReplaceTransform(std::shared_ptr<Transform> replacement, TransformCopier copier);
    void WarnTransformKept() const;
    // The first live component of type T on `object`, or none; no list is built.
    template <class T> static Ref<T> FirstOf(const GameObject& object);
    template <class T> static void Collect(const GameObject& object, std::vector<Ref<T>>& into);
    void Attach(Ref<Component> component, void (*copier)(const Component&, GameObject&));

    std::vector<Ref<Component>> componentList;
    // How to copy each component (same index as componentList); null when it cannot be copied.
    std::vector<void (*)(const Component&, GameObject&)> copiers;
    Transform* transformPtr = nullptr;
    TransformCopier transformCopier = nullptr;
    std::string objectTag = "Untagged";
    int32_t objectLayer = 0;
    bool selfActive = true;
    bool hierarchyActive = false;
    bool templateAsset = false;
    int32_t sceneHandle = 0; // the scene a root belongs to; children follow their root
};

template <class T> Ref<T> GameObject::FirstOf(const GameObject& object) {
    for (const Ref<Component>& component : object.componentList) {
        if (auto typed = std::dynamic_pointer_cast<T>(component.shared()); typed && !typed->IsDestroyed()) {
            return Ref<T>(std::move(typed));
        }
    }
    return Ref<T>();
}

template <class T> void GameObject::Collect(const GameObject& object, std::vector<Ref<T>>& into) {
    for (const Ref<Component>& component : object.componentList) {
        if (auto typed = std::dynamic_pointer_cast<T>(component.shared()); typed && !typed->IsDestroyed()) {
            into.emplace_back(std::move(typed));
        }
    }
}

template <class T>
requires std::derived_from<T, Transform> Ref<GameObject> GameObject::Create(std::string name) {
    return CreateWith(std::move(name), std::make_shared<T>(), &CopyTransform<T>);
}

template <class T, class... Args> Ref<T> GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    ThrowIfDestroyed();
    if constexpr (std::is_base_of_v<Transform, T>) {
        static_assert(sizeof...(Args) == 0, "a transform takes its pose over from the one it replaces");
        if (Ref<T> existing = Cast<T>(transform())) {
            WarnTransformKept();
            return existing;
        }
        return Cast<T>(ReplaceTransform(std::make_shared<T>(), &CopyTransform<T>));
    } else {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            NoteBehaviourType(*component);
        }
        void (*copier)(const Component&, GameObject&) = nullptr;
        if constexpr (std::is_copy_constructible_v<T>) {
            copier = &CopyComponent<T>;
        }
        Attach(Ref<Component>(component), copier);
        return Ref<T>(std::move(component));
    }
}

template <class T> Ref<T> GameObject::GetComponent() const {
    ThrowIfDestroyed();
    return FirstOf<T>(*this);
}

template <class T> std::vector<Ref<T>> GameObject::GetComponents() const {
    ThrowIfDestroyed();
    std::vector<Ref<T>> found;
    Collect(*this, found);
    return found;
}

template <class T> Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    ThrowIfDestroyed();
    Ref<T> found;
    const_cast<GameObject*>(this)->VisitTree(includeInactive, [&](GameObject& object) {
        found = FirstOf<T>(object);
        return static_cast<bool>(found);
    });
    return found;
}

template <class T> std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    ThrowIfDestroyed();
    std::vector<Ref<T>> found;
    const_cast<GameObject*>(this)->VisitTree(includeInactive, [&](GameObject& object) {
        Collect(object, found);
        return false;
    });
    return found;
}

template <class T> Ref<T> GameObject::GetComponentInParent(bool includeInactive) const {
    ThrowIfDestroyed();
    Ref<T> found;
    const_cast<GameObject*>(this)->VisitParents(includeInactive, [&](GameObject& object) {
        found = FirstOf<T>(object);
        return static_cast<bool>(found);
    });
    return found;
}

// Component lookups forward to the owner.
template <class T> Ref<T> Component::GetComponent() const {
    return owner().GetComponent<T>();
}
template <class T> std::vector<Ref<T>> Component::GetComponents() const {
    return owner().GetComponents<T>();
}
template <class T> Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return owner().GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner().GetComponentsInChildren<T>(includeInactive);
}
template <class T> Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return owner().GetComponentInParent<T>(includeInactive);
}

template <class T>
requires(!std::is_same_v<T, GameObject>) Ref<T> Object::Instantiate(const Ref<T>& original,
                                                                    const Ref<Transform>& parent,
                                                                    bool worldPositionStays) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate copies game objects or their components");
    if (!original) {
        ThrowNullReference("the original of Instantiate");
    }
    Ref<Object> found;
    InstantiateWithMap(original->gameObject(), parent, worldPositionStays, nullptr, nullptr, original.get(),
                       &found);
    return Cast<T>(found);
}

template <class T> std::vector<Ref<T>> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<Ref<T>> found;
    ForEachComponent(includeInactive, [&](const Ref<Object>& component) {
        if (auto typed = Cast<T>(component)) {
            found.push_back(std::move(typed));
        }
    });
    return found;
}

template <class T> Ref<T> Object::FindObjectOfType(bool includeInactive) {
    auto found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? Ref<T>() : found.front();
}

} // namespace engine
