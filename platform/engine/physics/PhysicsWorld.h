#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/physics/PhysicsTypes.h"

class btCollisionObject;
class btConvexShape;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Rigidbody;

// The one Bullet world of the process: the colliders and bodies that are live, the layer
// collision matrix, the step with its contact callbacks, and the queries. Colliders and bodies
// join and leave it from OnEnable/OnDisable; transforms are read at the next step or query.
// Made on first use (which hooks the frame's physics step) and kept for the whole run.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // membership
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkDirty(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void MarkDirty(Rigidbody& body);

    // Brings Bullet up to date: rebuilt shapes, moved transforms.
    void Sync();
    // One simulation step of `seconds`, then Enter/Stay/Exit callbacks, once per pair.
    void Step(float seconds);

    // settings
    Vector3 gravity() const;
    void SetGravity(const Vector3& value);
    void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore);
    bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const;
    // Layers that a collider on `layer` collides with (the matrix row as a mask).
    int32_t CollisionMask(int32_t layer) const;

    // queries (triggers are reported only when `hitTriggers`); a cast starting inside a collider
    // does not report that collider
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                 bool hitTriggers, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int32_t layerMask, bool hitTriggers);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                    int32_t layerMask, bool hitTriggers, RaycastHit* hit);
    std::vector<Ref<Collider>> OverlapSphere(const Vector3& position, float radius, int32_t layerMask,
                                             bool hitTriggers);

    // The first solid collider (not a trigger, not `self`, on a layer `self` collides with) that a
    // convex shape meets moving from `from` to `to` while approaching it. For the character mover.
    struct SweepHit {
        float distance = 0.0f;
        Vector3 point;
        Vector3 normal;
        Collider* collider = nullptr;
    };
    bool SweepShape(const btConvexShape& shape, const Vector3& from, const Vector3& to, const Collider& self,
                    SweepHit& hit);

    // How many colliders are live (for tests and diagnostics).
    size_t colliderCount() const { return colliders.size(); }

    // For the queries: the collider a Bullet hit refers to, and whether it passes a query's filter.
    Collider* Resolve(const btCollisionObject* object, int childIndex) const;
    bool PassesQuery(const Collider& collider, int32_t layerMask, bool hitTriggers) const;
    bool LayersCollide(const Collider& a, const Collider& b) const;

private:
    struct Pair {
        Ref<Collider> a, b; // a < b by address
        bool trigger = false;
        std::vector<ContactPoint> contacts; // normals from b towards a
    };
    using PairKey = std::pair<const Collider*, const Collider*>;

    void RebuildCollider(Collider& collider);
    void RebuildBody(Rigidbody& body);
    void DetachCollider(Collider& collider);
    void SyncPoses();
    void ApplyDragAndMoves(float seconds);
    void WriteBackBodies();
    std::map<PairKey, Pair> GatherPairs() const;
    void RaisePairCallbacks(std::map<PairKey, Pair> now);

    struct Bullet;
    std::unique_ptr<Bullet> bullet;
    std::vector<Collider*> colliders; // live, in joining order
    std::vector<Rigidbody*> bodies;
    bool anyDirty = false;
    uint32_t ignoreMatrix[32] = {}; // bit j of row i: layers i and j do not collide
    std::map<PairKey, Pair> pairs;  // touching after the last step
    std::vector<Pair> departed;     // pairs whose collider left the world: exits still to raise
};

} // namespace engine
