#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Whether a query reports trigger colliders. UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction : int32_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

// How Rigidbody::AddForce reads its vector.
enum class ForceMode : int32_t {
    Force = 0,          // newtons, over the next step (mass matters)
    Impulse = 1,        // newton-seconds, at once (mass matters)
    VelocityChange = 2, // m/s, at once (mass ignored)
    Acceleration = 5,   // m/s², over the next step (mass ignored)
};

// Where the last CharacterController::Move touched something (bits).
enum class CollisionFlags : int32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
inline CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
inline bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) != 0;
}

// Bit masks of layers (bit n = layer n).
struct LayerMask {
    static constexpr int32_t Everything = -1;
    static constexpr int32_t IgnoreRaycastLayer = 2;
    // Every layer but "Ignore Raycast": the default of every query.
    static constexpr int32_t DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr int32_t GetMask(int32_t layer) { return layer >= 0 && layer < 32 ? (1 << layer) : 0; }
    static constexpr bool Contains(int32_t mask, int32_t layer) { return (mask & GetMask(layer)) != 0; }
};

// One hit of a ray or shape cast. Holds its collider by Ref (test it before use after a wait).
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;

    Ref<GameObject> gameObject() const;
    Ref<Transform> transform() const;
    // The body the collider belongs to, or none for a static collider.
    Ref<Rigidbody> rigidbody() const;
};

struct ContactPoint {
    Vector3 point;
    Vector3 normal;          // from the other collider towards this one
    float separation = 0.0f; // negative while penetrating
};

// A contact between two colliders as one of them sees it: the fields describe the other one.
class Collision {
public:
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Vector3 relativeVelocity; // this body's velocity minus the other's, m/s
    std::vector<ContactPoint> contacts;

    Ref<GameObject> gameObject() const;
    Ref<Transform> transform() const;
};

} // namespace engine
