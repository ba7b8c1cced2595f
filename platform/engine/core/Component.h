#pragma once

#include "platform/engine/core/Object.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;
class Transform;
class CloneMap;

// A part of one game object, owned by it; it dies with its object (or by Destroy on itself).
// The link up to the object does not own it. Engine state (gameObject, lookups) throws
// MissingReferenceException once the component is destroyed.
class Component : public Object {
public:
    // owner
    Ref<GameObject> gameObject() const;
    GameObject& owner() const;
    Ref<Transform> transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // lookups on the owner (see GameObject)
    template <class T> Ref<T> GetComponent() const;
    template <class T> std::vector<Ref<T>> GetComponents() const;
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> Ref<T> GetComponentInParent(bool includeInactive = false) const;

    // Called on the copies made by Instantiate after the whole tree is copied and before it is
    // activated: a component that links to objects of its own tree looks the copies up here.
    virtual void RemapReferences(const CloneMap& map) { (void)map; }
    // The transform (or one of its ancestors) got a new parent.
    virtual void OnTransformParentChanged() {}
    // This component as a behaviour, or null (a cheaper test than a cast, for the engine's loops).
    virtual Behaviour* AsBehaviour() { return nullptr; }

protected:
    Component() : Object("") {}
    Component(const Component& other) : Object(other) {}

private:
    friend class GameObject;
    friend class Lifecycle;
    GameObject* ownerObject = nullptr; // set while attached; cleared on destruction
};

// The map from the objects of an instantiated original to their copies.
class CloneMap {
public:
    // The copy of `original` when it is part of the copied tree, else `original` itself.
    template <class T> Ref<T> Find(const Ref<T>& original) const {
        if (!original) {
            return original;
        }
        auto found = copies.find(original.get());
        if (found == copies.end()) {
            return original;
        }
        return Cast<T>(found->second);
    }

private:
    friend class Object;
    std::unordered_map<const Object*, Ref<Object>> copies;
};

} // namespace engine

#include "platform/engine/core/GameObject.h"
