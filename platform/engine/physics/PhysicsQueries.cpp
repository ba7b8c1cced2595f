#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/engine/core/Transform.h"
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

// Collects every accepted ray hit; with `closestOnly` it keeps the nearest and prunes farther ones.
struct RayCollector : btCollisionWorld::RayResultCallback {
    const PhysicsWorld& world;
    btVector3 from, to;
    int32_t mask;
    bool triggers;
    bool closestOnly;
    std::vector<RaycastHit> hits;

    RayCollector(const PhysicsWorld& w, const Vector3& origin, const Vector3& end, int32_t layerMask,
                 bool hitTriggers, bool closest)
        : world(w), from(ToBullet(origin)), to(ToBullet(end)), mask(layerMask), triggers(hitTriggers),
          closestOnly(closest) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        Collider* collider = world.Resolve(object, ChildIndex(result.m_localShapeInfo));
        if (collider == nullptr || !world.PassesQuery(*collider, mask, triggers)) {
            return m_closestHitFraction;
        }
        Vector3 origin = FromBullet(from);
        if (collider->ClosestPoint(origin) == origin) {
            return m_closestHitFraction; // the ray starts inside this collider
        }
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        RaycastHit hit;
        hit.point = FromBullet(from.lerp(to, result.m_hitFraction));
        hit.normal = FromBullet(normal.normalized());
        hit.distance = (to - from).length() * result.m_hitFraction;
        hit.collider = Ref<Collider>::From(collider);
        if (closestOnly) {
            hits.assign(1, hit);
            m_closestHitFraction = result.m_hitFraction;
        } else {
            hits.push_back(hit);
        }
        m_collisionObject = object;
        return m_closestHitFraction;
    }
};

// The nearest shape-cast hit on a collider the shape does not already overlap at its start.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld& world;
    btVector3 from, to;
    float startRadius; // a sphere cast's radius: colliders within it at the start are skipped
    int32_t mask;
    bool triggers;
    const Collider* self = nullptr; // the character mover's own capsule
    btVector3 direction;
    bool found = false;
    RaycastHit hit;

    SweepCollector(const PhysicsWorld& w, const Vector3& origin, const Vector3& end, float radius,
                   int32_t layerMask, bool hitTriggers)
        : world(w), from(ToBullet(origin)), to(ToBullet(end)), startRadius(radius), mask(layerMask),
          triggers(hitTriggers), direction((to - from).normalized()) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        Collider* collider = world.Resolve(object, ChildIndex(result.m_localShapeInfo));
        if (collider == nullptr || collider == self || !world.PassesQuery(*collider, mask, triggers)) {
            return m_closestHitFraction;
        }
        if (self != nullptr && !world.LayersCollide(*self, *collider)) {
            return m_closestHitFraction;
        }
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (self != nullptr) {
            if (normal.dot(direction) > -1e-4f) {
                return m_closestHitFraction; // touching while moving away or along: not blocking
            }
        } else {
            Vector3 origin = FromBullet(from);
            if (Vector3::Distance(collider->ClosestPoint(origin), origin) < startRadius) {
                return m_closestHitFraction; // overlapped at the start
            }
        }
        found = true;
        hit.point = FromBullet(result.m_hitPointLocal);
        hit.normal = FromBullet(normal.normalized());
        hit.distance = (to - from).length() * result.m_hitFraction;
        hit.collider = Ref<Collider>::From(collider);
        m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld& world;
    const btCollisionObject* probe;
    int32_t mask;
    bool triggers;
    std::vector<Collider*> found;

    OverlapCollector(const PhysicsWorld& w, const btCollisionObject* query, int32_t layerMask,
                     bool hitTriggers)
        : world(w), probe(query), mask(layerMask), triggers(hitTriggers) {}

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
    RayCollector collector(*this, origin, end, layerMask, hitTriggers, true);
    bullet->world.rayTest(collector.from, collector.to, collector);
    if (collector.hits.empty()) {
        return false;
    }
    if (hit != nullptr) {
        *hit = collector.hits.front();
    }
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, int32_t layerMask, bool hitTriggers) {
    Sync();
    Vector3 dir = direction.normalized();
    if (dir == Vector3::zero()) {
        return {};
    }
    RayCollector collector(*this, origin, origin + dir * CastLength(maxDistance), layerMask, hitTriggers,
                           false);
    bullet->world.rayTest(collector.from, collector.to, collector);
    std::sort(collector.hits.begin(), collector.hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return collector.hits;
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

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(const Vector3& position, float radius,
                                                       int32_t layerMask, bool hitTriggers) {
    Sync();
    std::vector<Ref<Collider>> result;
    if (radius < 0.0f) {
        return result;
    }
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
    OverlapCollector collector(*this, &probe, layerMask, hitTriggers);
    bullet->world.contactTest(&probe, collector);
    for (Collider* c : collector.found) {
        result.push_back(Ref<Collider>::From(c));
    }
    return result;
}

bool PhysicsWorld::SweepShape(const btConvexShape& shape, const Vector3& from, const Vector3& to,
                              const Collider& self, SweepHit& hit) {
    if ((to - from).sqrMagnitude() < 1e-12f) {
        return false;
    }
    SweepCollector collector(*this, from, to, 0.0f, LayerMask::Everything, false);
    collector.self = &self;
    bullet->world.convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), collector.from),
                                  btTransform(btQuaternion::getIdentity(), collector.to), collector);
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
