/*
 * Ties a collider's lifetime to the physics world: enabling adds it, disabling or destroying it
 * removes it, and a changed setting marks it dirty. The queries for the body and the bounds call
 * Sync before they read the proxy, so pending changes are applied first.
 */
#include "platform/engine/physics/Collider.h"

#include <algorithm>

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/PhysicsProxies.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;

Collider::Collider(const Collider& other) : Behaviour(other), trigger(other.trigger) {}

Collider::~Collider() {
    if (proxy && proxy->registered) {
        PhysicsWorld::Instance().Remove(*this);
    }
    // Ignored pairs survive disabling, so this runs even for an unregistered collider. Otherwise
    // the other side would keep a pointer to a destroyed object.
    if (!ignored.empty()) {
        PhysicsWorld::Instance().ForgetIgnoredPairs(*this); // made by the first ignored pair
    }
}

void Collider::SetIsTrigger(bool value) {
    if (trigger != value) {
        trigger = value;
        ShapeChanged();
    }
}

void Collider::ShapeChanged() {
    // Without a proxy there is nothing to mark; the settings are simply stored.
    if (proxy) {
        PhysicsWorld::Instance().MarkDirty(*this);
    }
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
    if (proxy && proxy->registered) {
        PhysicsWorld::Instance().Sync();
        return proxy->body != nullptr ? Ref<Rigidbody>::From(proxy->body) : Ref<Rigidbody>();
    }
    return Ref<Rigidbody>();
}

Bounds Collider::bounds() const {
    // The answer for a collider outside the world: a box of zero size at the transform's position.
    Bounds result(transform()->position(), Vector3::zero());
    if (!proxy || !proxy->registered) {
        return result;
    }
    PhysicsWorld::Instance().Sync();
    btTransform pose;
    if (proxy->object) {
        pose = proxy->object->getWorldTransform();
    } else if (proxy->body != nullptr && proxy->body->proxy->body && proxy->shape) {
        pose = proxy->body->proxy->body->getWorldTransform();
        if (const btCompoundShape* compound = proxy->body->proxy->compound.get()) {
            // The child transform is relative to the body, so it is multiplied on the right of the
            // body's pose.
            pose = pose * compound->getChildTransform(proxy->child);
        }
    } else {
        return result;
    }
    if (proxy->shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // Exact box (Bullet's own box is padded by its margin).
        btVector3 half = static_cast<const btBoxShape&>(*proxy->shape).getHalfExtentsWithMargin();
        // Absolute rotation entries give the half extents along the world axes: half sizes (1, 2,
        // 0.5) turned 90 degrees about z become (2, 1, 0.5).
        btMatrix3x3 basis = pose.getBasis().absolute();
        btVector3 extent(basis[0].dot(half), basis[1].dot(half), basis[2].dot(half));
        result.center = FromBullet(pose.getOrigin());
        result.extents = FromBullet(extent);
        return result;
    }
    btVector3 min, max;
    proxy->shape->getAabb(pose, min, max);
    result.SetMinMax(FromBullet(min), FromBullet(max));
    return result;
}

} // namespace engine
