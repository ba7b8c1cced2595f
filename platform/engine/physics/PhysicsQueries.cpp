#include <algorithm>
#include <array>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/PhysicsBullet.h"
#include "platform/engine/physics/PhysicsProxies.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Casts longer than this are cut (Bullet loses precision on very long rays).
constexpr float MaxCastDistance = 100000.0f;

float CastLength(float maxDistance) {
    return std::clamp(maxDistance, 0.0f, MaxCastDistance);
}

int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info != nullptr ? info->m_triangleIndex : -1;
}

// Whether a Bullet object can hold a collider that passes a query's layer mask and trigger switch
// (a body's colliders share its object's layer; a body is a trigger only when all of them are).
// Checked in the broadphase, so rejected objects never reach the narrow phase.
bool MayPassQuery(const PhysicsWorld& world, const btCollisionObject* object, int32_t mask, bool triggers) {
    Collider* collider = world.Resolve(object, -1);
    if (collider == nullptr || !LayerMask::Contains(mask, collider->gameObject()->layer())) {
        return false;
    }
    return triggers || (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) == 0;
}

// A mesh collider is a surface: it has no inside, and its nearest point is only its bounds.
bool IsSurface(const Collider& collider) {
    return dynamic_cast<const MeshCollider*>(&collider) != nullptr;
}

const btCollisionObject* ObjectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// Collects the accepted ray hits: the nearest only (pruning farther ones), or all into `all`.
struct RayCollector : btCollisionWorld::RayResultCallback {
    const PhysicsWorld& world;
    btVector3 from, to;
    int32_t mask;
    bool triggers;
    std::vector<RaycastHit>* all; // null: keep the nearest only
    bool found = false;
    RaycastHit nearest;

    RayCollector(const PhysicsWorld& w, const Vector3& origin, const Vector3& end, int32_t layerMask,
                 bool hitTriggers, std::vector<RaycastHit>* every)
        : world(w), from(ToBullet(origin)), to(ToBullet(end)), mask(layerMask), triggers(hitTriggers),
          all(every) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const btCollisionObject* object = ObjectOf(proxy);
        if (!MayPassQuery(world, object, mask, triggers)) {
            return false;
        }
        if (object->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            // A box (a collider's own or a hit box's body): Bullet asks in a const method; it is
            // answered here, in closed form, instead of by its general convex ray test.
            const_cast<RayCollector*>(this)->TestBox(*object);
            return false;
        }
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        Accept(*object, world.Resolve(object, ChildIndex(result.m_localShapeInfo)), result.m_hitFraction,
               normal);
        return m_closestHitFraction;
    }

    // The segment against an oriented box (slabs in the box's own space).
    void TestBox(const btCollisionObject& object) {
        const auto& box = static_cast<const btBoxShape&>(*object.getCollisionShape());
        const btTransform& pose = object.getWorldTransform();
        const btVector3 half = box.getHalfExtentsWithMargin();
        const btVector3 start = pose.invXform(from), delta = pose.invXform(to) - start;
        float enter = 0.0f, leave = all == nullptr ? m_closestHitFraction : 1.0f;
        // a tenth of a millimetre, as a share of the segment: a start that close counts as on the face
        const float onFace = 1e-4f / std::max(delta.length(), 1e-6f);
        int axis = -1;
        float side = 0.0f;
        for (int i = 0; i < 3; ++i) {
            if (std::abs(delta[i]) < 1e-12f) {
                if (std::abs(start[i]) > half[i]) {
                    return; // parallel to this slab and outside it
                }
                continue;
            }
            float near = (-half[i] - start[i]) / delta[i], far = (half[i] - start[i]) / delta[i];
            float faceSide = -1.0f; // entering through the face on the negative side
            if (near > far) {
                std::swap(near, far);
                faceSide = 1.0f;
            }
            // A start exactly on a face, heading in, enters there (fraction 0): a step that
            // ended on a wall must not pass through it on the next.
            if (near > enter || (axis < 0 && near > -onFace && far > 0.0f)) {
                enter = near;
                axis = i;
                side = faceSide;
            }
            leave = std::min(leave, far);
            if (enter > leave) {
                return;
            }
        }
        if (axis < 0) {
            return; // starts inside the box
        }
        btVector3 normal(0.0f, 0.0f, 0.0f);
        normal[axis] = side;
        Accept(object, world.Resolve(&object, -1), enter, pose.getBasis() * normal, true);
    }

    // `startTested`: the caller has told a start inside the collider from one on its face.
    void Accept(const btCollisionObject& object, Collider* collider, float fraction, const btVector3& normal,
                bool startTested = false) {
        if (collider == nullptr || !world.PassesQuery(*collider, mask, triggers) ||
            (all == nullptr && found && fraction >= m_closestHitFraction)) {
            return;
        }
        Vector3 origin = FromBullet(from);
        if (!startTested && !IsSurface(*collider) && collider->ClosestPoint(origin) == origin) {
            return; // the ray starts inside this collider (a surface's back faces already pass)
        }
        RaycastHit hit;
        hit.point = FromBullet(from.lerp(to, fraction));
        hit.normal = FromBullet(normal.normalized());
        hit.distance = (to - from).length() * fraction;
        hit.collider = Ref<Collider>::From(collider);
        found = true;
        if (all == nullptr) {
            nearest = std::move(hit);
            m_closestHitFraction = fraction;
        } else {
            all->push_back(std::move(hit));
        }
        m_collisionObject = &object;
    }
};

// Where a moving capsule first meets a resting one.
struct CapsuleContact {
    float fraction = 0.0f; // of delta
    btVector3 normal;      // from the resting capsule towards the mover
    btVector3 point;       // on the resting capsule
};

// The first fraction of `delta` at which a point moving from `start` (relative to the axis's
// middle) reaches `radius` from a vertical axis of half-length `half`; above 1 when it never does.
float FirstReach(const btVector3& start, const btVector3& delta, float half, float radius) {
    float first = 2.0f;
    // The side: an infinite vertical cylinder, kept where the axis is.
    const float a = delta.x() * delta.x() + delta.z() * delta.z();
    if (a > 1e-12f) {
        const float b = start.x() * delta.x() + start.z() * delta.z();
        const float c = start.x() * start.x() + start.z() * start.z() - radius * radius;
        const float disc = b * b - a * c;
        if (disc >= 0.0f) {
            float t = (-b - std::sqrt(disc)) / a;
            if (t >= 0.0f && t <= 1.0f && std::abs(start.y() + t * delta.y()) <= half) {
                first = t;
            }
        }
    }
    // The ends: spheres at both ends of the axis.
    const float a2 = delta.length2();
    for (float end : {-half, half}) {
        const btVector3 fromEnd = start - btVector3(0.0f, end, 0.0f);
        const float b2 = fromEnd.dot(delta);
        const float disc = b2 * b2 - a2 * (fromEnd.length2() - radius * radius);
        if (a2 > 1e-12f && disc >= 0.0f) {
            float t = (-b2 - std::sqrt(disc)) / a2;
            if (t >= 0.0f && t < first) {
                first = t;
            }
        }
    }
    return first;
}

// The first fraction of `delta` at which a sphere of `radius` whose centre moves from `start` (in
// a box's own space) touches the box of half extents `half`; above 1 when it never does. The
// sphere starts clear of the box. Its centre meets the box grown by the radius: a face pushed out
// by the radius, or an edge's capsule of that radius (its end spheres are the corners).
float FirstBoxReach(const btVector3& start, const btVector3& delta, const btVector3& half, float radius) {
    float first = 2.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        if (std::abs(delta[axis]) > 1e-12f) {
            const float face = delta[axis] > 0.0f ? -(half[axis] + radius) : half[axis] + radius;
            const float t = (face - start[axis]) / delta[axis];
            const btVector3 at = start + delta * t;
            if (t >= 0.0f && t < first && std::abs(at[u]) <= half[u] && std::abs(at[v]) <= half[v]) {
                first = t;
            }
        }
        // The four edges along this axis, each turned so that the axis is vertical.
        for (float su : {-1.0f, 1.0f}) {
            for (float sv : {-1.0f, 1.0f}) {
                btVector3 from = start;
                from[u] -= su * half[u];
                from[v] -= sv * half[v];
                first = std::min(first,
                                 FirstReach(btVector3(from[u], from[axis], from[v]),
                                            btVector3(delta[u], delta[axis], delta[v]), half[axis], radius));
            }
        }
    }
    return first;
}

// The first contact of an upright capsule (segment half-length `moverHalf`, radius `moverRadius`)
// whose centre moves from `from` by `delta` with a resting upright capsule centred at `centre`.
// In closed form: the mover's centre as a point against the two capsules' sum (one capsule of the
// summed half-lengths and radii). A capsule overlapped at the start blocks only a move that goes
// deeper into it; centres on one vertical line never block, so stacked bodies can part.
bool SweepUprightCapsules(const btVector3& from, const btVector3& delta, float moverHalf, float moverRadius,
                          const btVector3& centre, float half, float radius, CapsuleContact& contact) {
    const float sumRadius = moverRadius + radius, sumHalf = moverHalf + half;
    auto onAxis = [&](const btVector3& p) {
        return btVector3(centre.x(), centre.y() + std::clamp(p.y() - centre.y(), -sumHalf, sumHalf),
                         centre.z());
    };
    float fraction = 0.0f;
    btVector3 away = from - onAxis(from);
    if (away.length2() < sumRadius * sumRadius) {
        if (away.length2() < 1e-12f || away.dot(delta) >= 0.0f) {
            return false;
        }
    } else {
        fraction = FirstReach(from - centre, delta, sumHalf, sumRadius);
        if (fraction > 1.0f) {
            return false;
        }
    }
    btVector3 at = from + delta * fraction;
    btVector3 axis = onAxis(at);
    btVector3 normal = (at - axis).normalized();
    contact = {fraction, normal, axis + normal * radius};
    return true;
}

// The nearest shape-cast hit on a collider the shape does not already overlap at its start.
// For the character mover (`self` set), its own object (the capsule and any collider beside it)
// is never swept against, and other character capsules are set aside for the closed-form test.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld& world;
    btVector3 from, to;
    float startRadius; // a sphere cast's radius: colliders within it at the start are skipped
    int32_t mask;
    bool triggers;
    const Collider* self = nullptr; // the character mover's own capsule
    const btCollisionObject* selfObject = nullptr;
    btVector3 direction;
    bool found = false;
    RaycastHit hit;
    // Character capsules near the sweep; beyond the capacity they go through Bullet.
    mutable std::array<const btCollisionObject*, 16> capsules{};
    mutable size_t capsuleCount = 0;

    SweepCollector(const PhysicsWorld& w, const Vector3& origin, const Vector3& end, float radius,
                   int32_t layerMask, bool hitTriggers)
        : world(w), from(ToBullet(origin)), to(ToBullet(end)), startRadius(radius), mask(layerMask),
          triggers(hitTriggers), direction((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const btCollisionObject* object = ObjectOf(proxy);
        if (object == selfObject || !MayPassQuery(world, object, mask, triggers)) {
            return false;
        }
        if (self == nullptr) {
            if (object->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) {
                return true;
            }
            // A sphere against a box is answered here, in closed form (Bullet asks in a const method).
            const_cast<SweepCollector*>(this)->SweepSphereAtBox(*object);
            return false;
        }
        const Collider& other = *world.Resolve(object, -1);
        if (&other.owner() == &self->owner() || !world.LayersCollide(*self, other) ||
            world.Ignores(*self, other)) {
            return false; // the mover's own hit shapes (a body's all share its object) ride with it
        }
        if (IsCharacterObject(object) && capsuleCount < capsules.size()) {
            capsules[capsuleCount++] = object;
            return false;
        }
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        Collider* collider = world.Resolve(object, ChildIndex(result.m_localShapeInfo));
        if (collider == nullptr || collider == self || !world.PassesQuery(*collider, mask, triggers) ||
            (self != nullptr && world.Ignores(*self, *collider))) {
            return m_closestHitFraction;
        }
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (self != nullptr) {
            if (normal.dot(direction) > -1e-4f) {
                return m_closestHitFraction; // touching while moving away or along: not blocking
            }
        } else if (IsSurface(*collider) ? result.m_hitFraction <= 0.0f : StartsWithin(*collider)) {
            return m_closestHitFraction; // overlapped at the start
        }
        Take(*collider, result.m_hitFraction, result.m_hitPointLocal, normal);
        m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

    // The sphere cast against a box (a collider's own or a hit box's body), skipped when the sphere
    // starts within it.
    void SweepSphereAtBox(const btCollisionObject& object) {
        Collider* collider = world.Resolve(&object, -1);
        if (collider == nullptr || !world.PassesQuery(*collider, mask, triggers)) {
            return;
        }
        const btTransform& pose = object.getWorldTransform();
        const btVector3 half =
            static_cast<const btBoxShape&>(*object.getCollisionShape()).getHalfExtentsWithMargin();
        const btVector3 start = pose.invXform(from), delta = pose.invXform(to) - start;
        auto nearest = [&half](const btVector3& p) {
            return btVector3(std::clamp(p.x(), -half.x(), half.x()), std::clamp(p.y(), -half.y(), half.y()),
                             std::clamp(p.z(), -half.z(), half.z()));
        };
        if ((nearest(start) - start).length() < startRadius) {
            return; // overlapped at the start
        }
        const float fraction = FirstBoxReach(start, delta, half, startRadius);
        if (fraction >= m_closestHitFraction) { // beyond the cast, or no nearer than a hit found
            return;
        }
        const btVector3 centre = start + delta * fraction, point = nearest(centre);
        Take(*collider, fraction, pose * point, pose.getBasis() * (centre - point));
        m_closestHitFraction = fraction;
    }

    bool StartsWithin(const Collider& collider) const {
        Vector3 origin = FromBullet(from);
        return Vector3::Distance(collider.ClosestPoint(origin), origin) < startRadius;
    }

    // The set-aside character capsules against the mover's capsule, nearest first.
    void SweepCapsules(const btCapsuleShape& shape) {
        for (size_t i = 0; i < capsuleCount; ++i) {
            const btCollisionObject& other = *capsules[i];
            const auto& capsule = static_cast<const btCapsuleShape&>(*other.getCollisionShape());
            CapsuleContact contact;
            if (SweepUprightCapsules(from, to - from, shape.getHalfHeight(), shape.getRadius(),
                                     other.getWorldTransform().getOrigin(), capsule.getHalfHeight(),
                                     capsule.getRadius(), contact) &&
                (!found || contact.fraction < m_closestHitFraction)) {
                Take(*world.Resolve(&other, -1), contact.fraction, contact.point, contact.normal);
                m_closestHitFraction = contact.fraction;
            }
        }
    }

    void Take(Collider& collider, float fraction, const btVector3& point, const btVector3& normal) {
        found = true;
        hit.point = FromBullet(point);
        hit.normal = FromBullet(normal.normalized());
        hit.distance = (to - from).length() * fraction;
        hit.collider = Ref<Collider>::From(&collider);
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld& world;
    const btCollisionObject* probe;
    int32_t mask;
    bool triggers;
    std::vector<Collider*>& found;

    OverlapCollector(const PhysicsWorld& w, const btCollisionObject* query, int32_t layerMask,
                     bool hitTriggers, std::vector<Collider*>& into)
        : world(w), probe(query), mask(layerMask), triggers(hitTriggers), found(into) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayPassQuery(world, ObjectOf(proxy), mask, triggers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        if (point.getDistance() > 0.0f) {
            return 0.0f;
        }
        bool probeIsA = a->getCollisionObject() == probe;
        const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
        Collider* collider = world.Resolve(other, probeIsA ? indexB : indexA);
        if (collider != nullptr && world.PassesQuery(*collider, mask, triggers) &&
            std::find(found.begin(), found.end(), collider) == found.end()) {
            found.push_back(collider);
        }
        return 0.0f;
    }
};

} // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           int32_t layerMask, bool hitTriggers, RaycastHit* hit) {
    Sync();
    Vector3 dir = direction.normalized();
    if (dir == Vector3::zero()) {
        return false;
    }
    Vector3 end = origin + dir * CastLength(maxDistance);
    RayCollector collector(*this, origin, end, layerMask, hitTriggers, nullptr);
    bullet->world.rayTest(collector.from, collector.to, collector);
    if (collector.found && hit != nullptr) {
        *hit = std::move(collector.nearest);
    }
    return collector.found;
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                              int32_t layerMask, bool hitTriggers, std::vector<RaycastHit>& hits) {
    hits.clear();
    Sync();
    Vector3 dir = direction.normalized();
    if (dir == Vector3::zero()) {
        return;
    }
    RayCollector collector(*this, origin, origin + dir * CastLength(maxDistance), layerMask, hitTriggers,
                           &hits);
    bullet->world.rayTest(collector.from, collector.to, collector);
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                              float maxDistance, int32_t layerMask, bool hitTriggers, RaycastHit* hit) {
    Sync();
    Vector3 dir = direction.normalized();
    if (dir == Vector3::zero() || radius <= 0.0f) {
        return false;
    }
    Vector3 end = origin + dir * CastLength(maxDistance);
    btSphereShape sphere(radius);
    SweepCollector collector(*this, origin, end, radius, layerMask, hitTriggers);
    bullet->world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), collector.from),
                                  btTransform(btQuaternion::getIdentity(), collector.to), collector);
    if (!collector.found) {
        return false;
    }
    if (hit != nullptr) {
        *hit = collector.hit;
    }
    return true;
}

void PhysicsWorld::OverlapSphere(const Vector3& position, float radius, int32_t layerMask, bool hitTriggers,
                                 std::vector<Ref<Collider>>& found) {
    found.clear();
    Sync();
    if (radius < 0.0f) {
        return;
    }
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
    OverlapCollector collector(*this, &probe, layerMask, hitTriggers, overlapping);
    bullet->world.contactTest(&probe, collector);
    for (Collider* c : overlapping) {
        found.push_back(Ref<Collider>::From(c));
    }
    overlapping.clear();
}

bool PhysicsWorld::SweepCapsule(const btCapsuleShape& shape, const Vector3& from, const Vector3& to,
                                const Collider& self, SweepHit& hit) {
    if ((to - from).sqrMagnitude() < 1e-12f) {
        return false;
    }
    SweepCollector collector(*this, from, to, 0.0f, LayerMask::Everything, false);
    collector.self = &self;
    collector.selfObject = self.proxy ? self.proxy->object.get() : nullptr;
    bullet->world.convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), collector.from),
                                  btTransform(btQuaternion::getIdentity(), collector.to), collector);
    collector.SweepCapsules(shape);
    if (!collector.found) {
        return false;
    }
    hit.distance = collector.hit.distance;
    hit.point = collector.hit.point;
    hit.normal = collector.hit.normal;
    hit.collider = collector.hit.collider.get();
    return true;
}

} // namespace engine
