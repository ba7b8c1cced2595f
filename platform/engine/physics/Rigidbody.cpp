/*
 * Passes a component's settings, velocities and forces on to its Bullet body. Most calls go
 * through LiveBody, which syncs the world first, so they act on a body that already reflects
 * earlier setter calls. Mass, gravity, kinematic and rotation-freeze setters only store the value
 * and mark the body dirty. While the component is not registered, velocities come from the stored
 * fields and the pose from the transform, and forces and sleep calls do nothing.
 */
#include "platform/engine/physics/Rigidbody.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/PhysicsProxies.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// The body in the world after a sync, or null while the Rigidbody is not live.
btRigidBody* LiveBody(const std::unique_ptr<Rigidbody::Proxy>& proxy) {
    if (!proxy || !proxy->registered) {
        return nullptr;
    }
    // The sync can rebuild Bullet objects, so the pointer is read from the proxy only afterwards.
    // Callers fetch it anew in each call and do not keep it.
    PhysicsWorld::Instance().Sync();
    return proxy->body.get();
}

} // namespace

Rigidbody::Rigidbody() = default;

// The velocities are read through the getters, so a live source hands over its simulated motion
// and one outside the world its stored motion. The proxy stays null, which leaves the copy
// unregistered.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other), bodyMass(other.bodyMass), linearDrag(other.linearDrag),
      rotationDrag(other.rotationDrag), gravity(other.gravity), kinematic(other.kinematic),
      frozenRotation(other.frozenRotation), storedVelocity(other.velocity()),
      storedAngularVelocity(other.angularVelocity()) {}

Rigidbody::~Rigidbody() {
    // Instance() makes the world on first use, so the test also keeps the destruction of a body
    // that never joined from creating one.
    if (proxy && proxy->registered) {
        PhysicsWorld::Instance().Remove(*this);
    }
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

void Rigidbody::SetMass(float kilograms) {
    // Bullet takes a mass of 0 to mean a static body, so zero and negative values are raised:
    // SetMass(0) stores 0.0001.
    bodyMass = std::max(kilograms, 1e-4f);
    PhysicsWorld::Instance().MarkDirty(*this);
}

void Rigidbody::SetUseGravity(bool value) {
    gravity = value;
    PhysicsWorld::Instance().MarkDirty(*this);
}

void Rigidbody::SetIsKinematic(bool value) {
    // Writing the current value again does not mark the body dirty, so it is cheap to repeat.
    if (kinematic != value) {
        kinematic = value;
        PhysicsWorld::Instance().MarkDirty(*this);
    }
}

void Rigidbody::SetFreezeRotation(bool value) {
    frozenRotation = value;
    PhysicsWorld::Instance().MarkDirty(*this);
}

Vector3 Rigidbody::velocity() const {
    const btRigidBody* body = LiveBody(proxy);
    return body != nullptr ? FromBullet(body->getLinearVelocity()) : storedVelocity;
}

void Rigidbody::SetVelocity(const Vector3& value) {
    // The value is stored in every case, but reaches Bullet only for a live dynamic body.
    storedVelocity = value;
    if (btRigidBody* body = LiveBody(proxy); body != nullptr && !kinematic) {
        body->setLinearVelocity(ToBullet(value));
        // A sleeping body is not integrated, so without the wake-up the new velocity would move
        // nothing.
        body->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    const btRigidBody* body = LiveBody(proxy);
    return body != nullptr ? FromBullet(body->getAngularVelocity()) : storedAngularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    storedAngularVelocity = value;
    if (btRigidBody* body = LiveBody(proxy); body != nullptr && !kinematic) {
        body->setAngularVelocity(ToBullet(value));
        body->activate(true);
    }
}

Vector3 Rigidbody::position() const {
    const btRigidBody* body = LiveBody(proxy);
    return body != nullptr ? FromBullet(body->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    const btRigidBody* body = LiveBody(proxy);
    return body != nullptr ? FromBullet(body->getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::MovePosition(const Vector3& target) {
    // No sync is needed here, since a live body only has its target recorded for the step. A
    // second call before that step replaces the first target, and position() keeps giving the old
    // pose until then. Outside the world the transform is set at once.
    if (!proxy || !proxy->registered) {
        transform()->SetPosition(target);
        return;
    }
    proxy->hasMove = true;
    proxy->movePosition = target;
}

void Rigidbody::MoveRotation(const Quaternion& target) {
    if (!proxy || !proxy->registered) {
        transform()->SetRotation(target);
        return;
    }
    proxy->hasRotate = true;
    proxy->moveRotation = target;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* body = LiveBody(proxy);
    if (body == nullptr || kinematic) {
        return;
    }
    body->activate(true);
    // For a body of mass 2 and a step of 0.02 s, a value of 10 adds 0.1 m/s as Force (10 / 2 ×
    // 0.02), 0.2 as Acceleration, 5 as Impulse and 10 as VelocityChange. Acceleration multiplies
    // by the mass to cancel Bullet's division. The last two change the velocity at once, the first
    // two during the step.
    switch (mode) {
    case ForceMode::Force:
        body->applyCentralForce(ToBullet(force));
        break;
    case ForceMode::Acceleration:
        body->applyCentralForce(ToBullet(force * bodyMass));
        break;
    case ForceMode::Impulse:
        body->applyCentralImpulse(ToBullet(force));
        break;
    case ForceMode::VelocityChange:
        body->setLinearVelocity(body->getLinearVelocity() + ToBullet(force));
        break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* body = LiveBody(proxy);
    if (body == nullptr || kinematic) {
        return;
    }
    body->activate(true);
    btVector3 t = ToBullet(torque);
    switch (mode) {
    case ForceMode::Force:
        body->applyTorque(t);
        break;
    case ForceMode::Acceleration:
        body->applyTorque(body->getInvInertiaTensorWorld().inverse() * t);
        break;
    case ForceMode::Impulse:
        body->applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        body->setAngularVelocity(body->getAngularVelocity() + t);
        break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    Vector3 centre = position();
    float distance = Vector3::Distance(centre, explosionPosition);
    // The range is measured from the real explosion point; `upwardsModifier` bends only the
    // direction.
    if (explosionRadius > 0.0f && distance > explosionRadius) {
        return;
    }
    // With force 100 and radius 5, a body 2 m away gets a falloff of 1 - 2 / 5 = 0.6, so a push of
    // 60.
    float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    // A body 3 m to the side with a modifier of 4 is pushed along (3, 4) / 5, that is 0.6 sideways
    // and 0.8 up.
    Vector3 from = explosionPosition - Vector3::up() * upwardsModifier;
    Vector3 direction = (centre - from).normalized();
    if (direction == Vector3::zero()) {
        direction = Vector3::up(); // at the very centre: straight up
    }
    AddForce(direction * (explosionForce * falloff), mode);
}

void Rigidbody::Sleep() {
    if (btRigidBody* body = LiveBody(proxy); body != nullptr && !kinematic) {
        // Clearing both velocities makes a later wake-up start from rest instead of resuming the
        // old motion.
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = LiveBody(proxy); body != nullptr) {
        body->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = LiveBody(proxy);
    // Kinematic bodies and bodies outside the world report false, whatever their activation state.
    return body != nullptr && !kinematic && body->getActivationState() == ISLAND_SLEEPING;
}

} // namespace engine
