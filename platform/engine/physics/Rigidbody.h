#pragma once

#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/PhysicsTypes.h"

namespace engine {

// A simulated body made of the colliders on its own object. Dynamic bodies are moved by the
// physics step (their transform follows after each step); kinematic ones follow their transform
// or MovePosition and push dynamic bodies without being pushed. Forces added between two steps
// act in the next step.
class Rigidbody : public Behaviour {
public:
    Rigidbody();
    // Copies the settings and velocities; the copy joins the world when it is enabled.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // settings
    float mass() const { return bodyMass; }
    void SetMass(float kilograms);
    // Linear drag: each step scales the velocity by 1 / (1 + drag × step).
    float drag() const { return linearDrag; }
    void SetDrag(float value) { linearDrag = value < 0.0f ? 0.0f : value; }
    float angularDrag() const { return rotationDrag; }
    void SetAngularDrag(float value) { rotationDrag = value < 0.0f ? 0.0f : value; }
    bool useGravity() const { return gravity; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return kinematic; }
    void SetIsKinematic(bool value);
    bool freezeRotation() const { return frozenRotation; }
    void SetFreezeRotation(bool value);

    // motion
    Vector3 velocity() const;
    void SetVelocity(const Vector3& value);
    Vector3 angularVelocity() const; // radians per second
    void SetAngularVelocity(const Vector3& value);
    Vector3 position() const;
    Quaternion rotation() const;
    // Moves the body to the pose in the next physics step (a kinematic body pushes what it meets).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // forces (no effect on kinematic bodies)
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition`: full `explosionForce` at the centre falling off linearly
    // to 0 at `explosionRadius` (radius 0: no fall-off); the direction is taken from a point
    // `upwardsModifier` metres below the centre, which lifts the body. Nothing beyond the radius.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // sleep
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

    // world bookkeeping (used only inside the physics folder)
    struct Proxy;

private:
    friend class PhysicsWorld;
    friend class Collider;

    float bodyMass = 1.0f;
    float linearDrag = 0.0f;
    float rotationDrag = 0.05f;
    bool gravity = true;
    bool kinematic = false;
    bool frozenRotation = false;
    // velocities kept while the body is out of the world
    Vector3 storedVelocity;
    Vector3 storedAngularVelocity;

    std::unique_ptr<Proxy> proxy; // not copied
};

} // namespace engine
