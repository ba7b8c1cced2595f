#pragma once

// The physics world's record inside a joint (private to platform/engine/physics).

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "platform/engine/physics/Joint.h"

namespace engine {

struct Joint::Proxy {
    bool registered = false;
    bool refused = false; // its settings were refused (said once)
    bool framed = false;  // frames taken from the rest pose
    btTransform frameA;   // the anchor frame in this body's space
    btTransform frameB;   // the same frame in the connected body's space
    std::unique_ptr<btTypedConstraint> constraint;
};

} // namespace engine
