#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Component;
class CloneMap;

// The base of everything that lives in a scene or is loaded as an asset: a name, an instance id
// and a destroyed flag. Always owned through Ref (shared ownership); the scene owns its root
// objects, objects own their components and children. Copying an Object (Instantiate) gives
// the copy a fresh identity.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object& operator=(const Object&) = delete;

    // identity (readable also after destruction, for log lines)
    const std::string& name() const { return objectName; }
    virtual void SetName(std::string value) { objectName = std::move(value); }
    int32_t GetInstanceID() const { return instanceId; }
    bool IsDestroyed() const { return destroyed; }
    // Its OnDisable/OnDestroy are running now.
    bool isBeingDestroyed() const { return dying; }
    // "'name' (Type)" for log lines. A component carries its object's name.
    std::string ToString() const;

    // Copies `original` (a live object or a template from Resources) with all its children and
    // components and names the copy "<name>(Clone)". The copy is built in full first, then placed
    // (under `parent` when given: worldPositionStays keeps the template's pose as a world pose,
    // otherwise its pose is taken as local to the parent), then activated: Awake and OnEnable of
    // its components run before Instantiate returns. Components are copied with their copy
    // constructor (engine bookkeeping starts afresh); links between objects of the copied tree
    // are moved over in Component::RemapReferences.
    static Ref<GameObject> Instantiate(const Ref<GameObject>& original,
                                       const Ref<Transform>& parent = nullptr,
                                       bool worldPositionStays = false);
    static Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Vector3& position,
                                       const Quaternion& rotation, const Ref<Transform>& parent = nullptr);
    // Copies the component's whole object and returns the copy's matching component.
    template <class T>
    requires(!std::is_same_v<T, GameObject>) static Ref<T> Instantiate(const Ref<T>& original,
                                                                       const Ref<Transform>& parent = nullptr,
                                                                       bool worldPositionStays = false);

    // Destroys a game object (with its children) or a component at the end of the frame in which
    // `delaySeconds` of scaled time have passed (0: this frame). Until then the object stays
    // alive and keeps running; a second Destroy before that is a no-op. Null or dead: no-op.
    static void Destroy(const Ref<Object>& object, float delaySeconds = 0.0f);
    // Destroys at once: OnDisable then OnDestroy of the affected behaviours, parent first.
    static void DestroyImmediate(const Ref<Object>& object);
    // Keeps a root object (or a component's root object) and its children across scene loads.
    static void DontDestroyOnLoad(const Ref<Object>& object);

    // Components of type T on every active object of the loaded scenes (also inactive ones when
    // asked), in hierarchy order.
    template <class T> static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false);
    template <class T> static Ref<T> FindObjectOfType(bool includeInactive = false);

protected:
    explicit Object(std::string name);
    Object(const Object& other);

    // Throws MissingReferenceException when this object is destroyed.
    void ThrowIfDestroyed() const;

private:
    friend class Lifecycle;
    static Ref<GameObject> InstantiateWithMap(const Ref<GameObject>& original, const Ref<Transform>& parent,
                                              bool worldPositionStays, const Vector3* position,
                                              const Quaternion* rotation, const Object* wanted,
                                              Ref<Object>* found);
    static Ref<GameObject> CopyTree(const GameObject& original, CloneMap& map,
                                    std::vector<std::pair<const Component*, Component*>>& pairs);
    static void ForEachComponent(bool includeInactive, const std::function<void(const Ref<Object>&)>& visit);

    std::string objectName;
    int32_t instanceId;
    bool destroyed = false;
    bool dying = false;          // OnDisable/OnDestroy of its destruction are running
    bool destroyPending = false; // Destroy without delay asked; done at the end of the frame
};

} // namespace engine
