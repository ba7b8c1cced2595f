#pragma once

// The physics world's records inside colliders and bodies (private to platform/engine/physics).

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/engine/core/TransformWatch.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

// Bullet user index of an object: what its user pointer points to.
enum class PhysicsOwnerKind : int { Collider = 0, Body = 1 };

// Puts a live collider or body on the world's list of moved ones when its transform changes, so
// a sync touches only what moved.
template <class Owner> class MovedWatch : public TransformWatch {
public:
    PhysicsWorld* world = nullptr;
    Owner* owner = nullptr;

protected:
    void TransformChanged() override { world->QueueMoved(*owner); }
};

struct Collider::Proxy {
    bool registered = false; // live in the world's list
    bool dirty = true;       // shape or attachment to rebuild at the next sync
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles; // a mesh collider's triangle copy
    std::unique_ptr<btCollisionObject> object; // own object, when not part of a body
    Rigidbody* body = nullptr;                 // the body it is a child of
    int child = -1;                            // index in the body's list (and compound shape)
    Vector3 scale = Vector3::one();            // the world scale the shape was built for
    uint64_t syncedVersion = 0;                // the transform's changeVersion last mirrored
    MovedWatch<Collider> watch;                // on the collider's transform while registered
    bool queued = false;                       // on the world's moved list
};

struct Rigidbody::Proxy {
    bool registered = false;
    bool dirty = true;
    std::unique_ptr<btCompoundShape> compound; // none when the body is its one collider's shape
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> children; // child index -> collider
    bool hasMove = false;
    Vector3 movePosition;
    bool hasRotate = false;
    Quaternion moveRotation;
    uint64_t syncedVersion = 0; // the transform's changeVersion last mirrored
    // The pose a step last wrote back, and the transform's changeVersion right after.
    btTransform writtenPose;
    uint64_t writtenVersion = UINT64_MAX;
    MovedWatch<Rigidbody> watch;
    bool queued = false;
};

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

} // namespace engine
