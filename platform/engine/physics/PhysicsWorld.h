#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/physics/IgnoredPairs.h"
#include "platform/engine/physics/PhysicsTypes.h"

class btCapsuleShape;
class btCollisionShape;
class btCollisionObject;
class btTransform;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Component;
class Joint;
class Rigidbody;
class Transform;

// The one Bullet world of the process: the colliders and bodies that are live, the layer
// collision matrix, the step with its contact callbacks, and the queries. Colliders and bodies
// join and leave it from OnEnable/OnDisable. Their transforms are watched: a transform that
// changes puts its colliders and body on a moved list, and the next step or query mirrors only
// those. Made on first use and kept for the whole run.
// Steps, queries and moves reuse the world's scratch storage: warm, they allocate nothing.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();
    // The frame's physics step, once after each FixedUpdate pass; a run that never made the
    // world has nothing to step.
    static void RunFixedStep();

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
    // Joints are built at the next sync (PhysicsJoints.cpp).
    void Add(Joint& joint);
    void Remove(Joint& joint);
    // A registered collider's or body's transform changed (its transform watch calls this).
    void QueueMoved(Collider& collider);
    void QueueMoved(Rigidbody& body);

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
    // A pair the step never makes; both colliders are rebuilt so Bullet forgets or finds it anew.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore);
    bool Ignores(const Collider& a, const Collider& b) const;
    // Whether every pair of the two Bullet objects' colliders is ignored (the broadphase drops
    // such a pair of objects before it is made).
    bool IgnoresAll(const btCollisionObject* a, const btCollisionObject* b) const;
    // A collider being destroyed: every pair it was in is forgotten.
    void ForgetIgnoredPairs(Collider& collider);

    // queries (triggers are reported only when `hitTriggers`); a cast starting inside a collider
    // does not report that collider
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                 bool hitTriggers, RaycastHit* hit);
    // Every hit, nearest first, into `hits` (cleared first; its capacity is kept).
    void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                    bool hitTriggers, std::vector<RaycastHit>& hits);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                    int32_t layerMask, bool hitTriggers, RaycastHit* hit);
    // Every collider touching or inside the sphere, into `found` (cleared first).
    void OverlapSphere(const Vector3& position, float radius, int32_t layerMask, bool hitTriggers,
                       std::vector<Ref<Collider>>& found);

    // The first solid collider (not a trigger, not `self`, on a layer `self` collides with) that
    // `self`'s upright capsule meets moving from `from` to `to` while approaching it. For the
    // character mover. Other character capsules are met in closed form, so a mover pressed against
    // another body costs no more than one in the open.
    struct SweepHit {
        float distance = 0.0f;
        Vector3 point;
        Vector3 normal;
        Collider* collider = nullptr;
    };
    bool SweepCapsule(const btCapsuleShape& shape, const Vector3& from, const Vector3& to,
                      const Collider& self, SweepHit& hit);

    // How many colliders are live, and how many joint constraints (for tests and diagnostics).
    size_t colliderCount() const { return colliders.size(); }
    size_t connectedJointCount() const;

    // For the queries: the collider a Bullet hit refers to, and whether it passes a query's filter.
    Collider* Resolve(const btCollisionObject* object, int childIndex) const;
    bool PassesQuery(const Collider& collider, int32_t layerMask, bool hitTriggers) const;
    bool LayersCollide(const Collider& a, const Collider& b) const;
    // Whether a Bullet object is or holds a trigger collider.
    bool MayHoldTrigger(const btCollisionObject* object) const;

private:
    static PhysicsWorld*& Made(); // null until the first Instance()
    // Two touching colliders and their contacts (a range of their list's contacts).
    struct Pair {
        Ref<Collider> a, b; // a before b by instance id
        bool trigger = false;
        uint32_t firstContact = 0, contactCount = 0; // normals from b towards a
    };
    // Pairs sorted by (a, b) and their contacts, reused from step to step.
    struct PairList {
        std::vector<Pair> pairs;
        std::vector<ContactPoint> contacts;
        void Add(const Pair& pair, const ContactPoint* contacts, uint32_t count);
        // Room for all of `other`: a list that takes part of it then never grows.
        void ReserveFor(const PairList& other);
        void Clear();
    };
    // One manifold point of a step, before the points are grouped into pairs.
    struct Touch {
        Collider* a;
        Collider* b;
        uint32_t order; // keeps a pair's points in Bullet's order
        ContactPoint contact;
    };
    enum class Phase { Enter, Stay, Exit };
    // A callback to raise, with its own handles (a callback may remove either collider).
    struct PairCall {
        Pair pair;
        const ContactPoint* contacts;
        Phase phase;
    };

    static btTransform PoseOf(const Collider& collider, const Transform& t, const Vector3& scale);
    void RebuildCollider(Collider& collider);
    void RebuildBody(Rigidbody& body);
    btCollisionShape* BuildBodyShape(Rigidbody& body, const Vector3& scale, bool& allTriggers);
    void DetachCollider(Collider& collider);
    // Takes the constraints on `body` out of Bullet before its Bullet body goes.
    void DropJointsOf(Rigidbody& body);
    // Makes the constraints whose bodies now stand in the world, drops those no longer needed.
    void SyncJoints();
    void SyncJoint(Joint& joint);
    void DropJoint(Joint& joint);
    void SyncPose(Collider& collider);
    void SyncPose(Rigidbody& body);
    void SyncPoses();
    void ApplyDragAndMoves(float seconds);
    void WriteBackBodies();
    void CollectTouches();
    void GatherPairs();
    void RaisePairCallbacks();
    void Raise(const PairCall& call);
    void RaiseOn(Collider& self, const Ref<Collider>& other, const PairCall& call, bool flip);
    void FillCollision(Collider& self, const Ref<Collider>& other, const PairCall& call, bool flip);

    struct Bullet;
    std::unique_ptr<Bullet> bullet;
    std::vector<Collider*> colliders; // live, in joining order
    std::vector<Rigidbody*> bodies;
    std::vector<Joint*> joints; // live, in joining order
    bool jointsDirty = false;
    bool anyDirty = false;
    std::vector<Collider*> movedColliders; // registered, transform changed since the last sync
    std::vector<Rigidbody*> movedBodies;
    uint32_t ignoreMatrix[32] = {}; // bit j of row i: layers i and j do not collide
    IgnoredPairs ignoredPairs;      // by the colliders' instance ids
    PairList touching;              // after the last step
    PairList departed;              // pairs whose collider left the world: exits still to raise

    // scratch
    std::vector<Collider*> rebuilding;
    std::vector<Touch> touches;
    PairList gathered, leaving;
    std::vector<PairCall> calls;
    std::vector<Ref<Component>> receivers;
    Collision collision;
    std::vector<Collider*> overlapping;
};

} // namespace engine
