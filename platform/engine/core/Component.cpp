/*
 * Every accessor here goes through owner(), so a component without a usable object throws in one
 * place.
 */
#include "platform/engine/core/Component.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace engine {

GameObject& Component::owner() const {
    ThrowIfDestroyed();
    // Reached only when the component is not destroyed, so null here means it is not attached.
    if (ownerObject == nullptr) {
        throw MissingReferenceException("'" + name() + "' is not attached to a game object");
    }
    return *ownerObject;
}

Ref<GameObject> Component::gameObject() const {
    return Ref<GameObject>::From(&owner());
}

Ref<Transform> Component::transform() const {
    return owner().transform();
}

const std::string& Component::tag() const {
    return owner().tag();
}

bool Component::CompareTag(std::string_view value) const {
    return owner().CompareTag(value);
}

} // namespace engine
