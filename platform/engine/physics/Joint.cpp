/*
 * Checks a joint's settings and reports its enabling, disabling and destruction to the physics
 * world. The constraint and the refused flag live in the proxy, which the two state queries only
 * read. Problem looks at the settings alone and returns the first fault it finds as text.
 */
#include "platform/engine/physics/Joint.h"

#include <cmath>

#include "platform/engine/physics/PhysicsJointProxy.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

namespace {

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Within(float value, float low, float high) {
    // The finite test rejects NaN and infinities before the range is compared; both ends of the
    // range are allowed.
    return std::isfinite(value) && value >= low && value <= high;
}

} // namespace

Joint::Joint() = default;

Joint::Joint(const Joint& other)
    : Behaviour(other), kind(other.kind), connectedBody(other.connectedBody), anchor(other.anchor),
      axis(other.axis), swingLimit(other.swingLimit), twistLimit(other.twistLimit), lowLimit(other.lowLimit),
      highLimit(other.highLimit) {}

Joint::~Joint() {
    // A joint that was never enabled, or is already disabled, has nothing to remove.
    if (proxy && proxy->registered) {
        PhysicsWorld::Instance().Remove(*this);
    }
}

std::string Joint::Problem() const {
    if (!GetComponent<Rigidbody>()) {
        return "no rigid body on its object";
    }
    // This has to come before the next check, which dereferences connectedBody.
    if (!connectedBody) {
        return "no connected body";
    }
    if (connectedBody->gameObject() == gameObject()) {
        return "connected to its own body";
    }
    // A squared length under 1e-8 means an axis shorter than 0.0001, too short to give a
    // direction.
    if (!Finite(anchor) || !Finite(axis) || axis.sqrMagnitude() < 1e-8f) {
        return "the anchor or axis is not a point and a direction";
    }
    if (kind == JointKind::ConeTwist) {
        if (!Within(swingLimit, 0.0f, 180.0f) || !Within(twistLimit, 0.0f, 180.0f)) {
            return "swing and twist limits must lie in 0..180 degrees";
        }
    } else if (kind == JointKind::Hinge) {
        // Equal limits pass, but a low of 30 with a high of 10 is refused.
        if (!Within(lowLimit, -180.0f, 180.0f) || !Within(highLimit, -180.0f, 180.0f) ||
            lowLimit > highLimit) {
            return "hinge limits must lie in -180..180 degrees, the low one first";
        }
    } else {
        // The enum is stored as an int32_t, so kind can hold a number that matches neither named
        // value.
        return "an unknown kind";
    }
    return {};
}

bool Joint::isConnected() const {
    return proxy && proxy->constraint != nullptr;
}

bool Joint::isRefused() const {
    return proxy && proxy->refused;
}

void Joint::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Joint::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

void Joint::RemapReferences(const CloneMap& map) {
    RemapLinks(*this, map);
}

} // namespace engine
