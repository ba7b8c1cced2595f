/*
 * Gives engine objects their identity and offers entry points for destroying them, keeping them
 * across scene loads and visiting their components. Destruction is handed to Lifecycle; afterwards
 * ThrowIfDestroyed guards engine state, while the name and id stay readable. Scene membership goes
 * through SceneRegistry, whose root lists are also the starting point of the component walk.
 */
#include "platform/engine/core/Object.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeName.h"
#include "platform/engine/scene/SceneRegistry.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace {
// Counts up from 1 and is never set back, so a destroyed object's id is not handed out again by a
// reset.
int32_t nextInstanceId = 1;
}

void ThrowNullReference(const char* typeName) {
    throw NullReferenceException(std::string("Use of an empty reference (") + typeName + ")");
}

Object::Object(std::string name) : objectName(std::move(name)), instanceId(nextInstanceId++) {}

// The three destruction flags are left out of the list and take their default false, so even a
// copy of a destroyed object starts alive. Copying the enable_shared_from_this base shares no
// ownership with the original.
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(other), objectName(other.objectName),
      instanceId(nextInstanceId++) {}

std::string Object::ToString() const {
    return "'" + objectName + "' (" + TypeNameOf(*this) + ")";
}

void Object::ThrowIfDestroyed() const {
    if (destroyed) {
        throw MissingReferenceException(ToString() +
                                        " has been destroyed; its engine state can no longer be used");
    }
}

void Object::Destroy(const Ref<Object>& object, float delaySeconds) {
    if (!object) {
        return;
    }
    Lifecycle::QueueDestroy(object, delaySeconds);
}

void Object::DestroyImmediate(const Ref<Object>& object) {
    if (!object) {
        return;
    }
    Lifecycle::DestroyNow(*object.get());
}

void Object::DontDestroyOnLoad(const Ref<Object>& object) {
    if (!object) {
        return;
    }
    Ref<GameObject> target = Cast<GameObject>(object);
    if (auto component = Cast<Component>(object)) {
        target = component->gameObject();
    }
    if (!target) {
        Log::Warning("DontDestroyOnLoad: " + object->ToString() + " is not a game object or a component");
        return;
    }
    if (target->transformRef().parent()) {
        Log::Warning("DontDestroyOnLoad: '" + target->name() + "' is not a root object; nothing is kept");
        return;
    }
    // Templates have no scene to be moved from, so they are left as they are.
    if (target->isTemplate()) {
        return;
    }
    Ref<GameObject> owned = SceneRegistry::RemoveRoot(*target);
    SceneRegistry::AddRoot(owned, SceneRegistry::Persistent().handle);
}

void Object::ForEachComponent(bool includeInactive, const std::function<void(const Ref<Object>&)>& visit) {
    for (SceneRegistry::Record* scene : SceneRegistry::Loaded()) {
        // Walks a copy, since a visit may add or remove roots; the copied Refs also keep each
        // root's memory valid, and roots destroyed meanwhile test false and are skipped.
        std::vector<Ref<GameObject>> roots = scene->roots;
        for (const Ref<GameObject>& root : roots) {
            if (!root) {
                continue;
            }
            root->VisitTree(includeInactive, [&](GameObject& object) {
                for (const Ref<Component>& component : object.components()) {
                    if (component) {
                        visit(component);
                    }
                }
                return false;
            });
        }
    }
}

} // namespace engine
