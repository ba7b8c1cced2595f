/*
 * Gives game code static access to the single PhysicsWorld instance, which does the actual
 * casting, overlap tests and pair bookkeeping. Each world query first has its trigger setting
 * resolved to a plain bool by HitTriggers, so the world never sees UseGlobal. The overloads differ
 * only in how results come back: a filled hit, a bare yes or no, a returned list or a list the
 * caller reuses. The one piece of state kept here is the global trigger default; gravity and the
 * ignore rules live in the world.
 */
#include "platform/engine/physics/Physics.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Read anew by each query that passes UseGlobal, so a change applies from the next such query on.
bool hitTriggersByDefault = false;

// An explicit Collide wins over the global default; a value that is neither Collide nor UseGlobal
// gives false even when the default is true.
bool HitTriggers(QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && hitTriggersByDefault);
}

} // namespace

// A hit without a collider gives an empty Ref here and in the two accessors below, so callers can
// test the result instead of the collider.
Ref<GameObject> RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : Ref<GameObject>();
}
Ref<Transform> RaycastHit::transform() const {
    return collider ? collider->transform() : Ref<Transform>();
}
// Can be empty for a valid hit too, since a collider need not have a body.
Ref<Rigidbody> RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : Ref<Rigidbody>();
}
// The collider may have been destroyed before an Exit callback is told; the result is then an
// empty Ref.
Ref<GameObject> Collision::gameObject() const {
    return collider ? collider->gameObject() : Ref<GameObject>();
}
Ref<Transform> Collision::transform() const {
    return collider ? collider->transform() : Ref<Transform>();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Instance().Raycast(origin, direction, maxDistance, layerMask, HitTriggers(triggers),
                                            &hit);
}

// The null hit pointer asks the world only whether something was hit, with no details to fill in.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Instance().Raycast(origin, direction, maxDistance, layerMask, HitTriggers(triggers),
                                            nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    // The list as third argument selects the overload below, which does the work; this form starts
    // with a fresh list each call, so frequent callers do better keeping their own.
    RaycastAll(origin, direction, hits, maxDistance, layerMask, triggers);
    return hits;
}

int32_t Physics::RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                            float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld::Instance().RaycastAll(origin, direction, maxDistance, layerMask, HitTriggers(triggers),
                                        hits);
    // Equals the hits of this cast alone because the list is cleared first, not appended to.
    return static_cast<int32_t>(hits.size());
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int32_t layerMask,
                       QueryTriggerInteraction triggers) {
    // The span serves as both direction and reach, and is passed on without being normalised. From
    // (1, 0, 0) to (4, 4, 0) it is (3, 4, 0) with magnitude 5, so nothing beyond the end point is
    // reported. Equal points give a zero direction and a zero distance.
    Vector3 span = end - start;
    return PhysicsWorld::Instance().Raycast(start, span, span.magnitude(), layerMask, HitTriggers(triggers),
                                            &hit);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int32_t layerMask,
                       QueryTriggerInteraction triggers) {
    Vector3 span = end - start;
    return PhysicsWorld::Instance().Raycast(start, span, span.magnitude(), layerMask, HitTriggers(triggers),
                                            nullptr);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Instance().SphereCast(origin, radius, direction, maxDistance, layerMask,
                                               HitTriggers(triggers), &hit);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& position, float radius, int32_t layerMask,
                                                  QueryTriggerInteraction triggers) {
    std::vector<Ref<Collider>> found;
    OverlapSphere(position, radius, found, layerMask, triggers);
    return found;
}

int32_t Physics::OverlapSphere(const Vector3& position, float radius, std::vector<Ref<Collider>>& found,
                               int32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld::Instance().OverlapSphere(position, radius, layerMask, HitTriggers(triggers), found);
    return static_cast<int32_t>(found.size());
}

// Asks the collider directly instead of the world, so no layer mask or trigger setting applies.
Vector3 Physics::ClosestPoint(const Vector3& point, const Collider& collider) {
    return collider.ClosestPoint(point);
}

Vector3 Physics::gravity() {
    return PhysicsWorld::Instance().gravity();
}
void Physics::SetGravity(const Vector3& value) {
    PhysicsWorld::Instance().SetGravity(value);
}
bool Physics::queriesHitTriggers() {
    return hitTriggersByDefault;
}
void Physics::SetQueriesHitTriggers(bool value) {
    hitTriggersByDefault = value;
}
void Physics::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    PhysicsWorld::Instance().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
    return PhysicsWorld::Instance().GetIgnoreLayerCollision(layer1, layer2);
}
// Passing false for ignore lifts the rule again. The world's pair filter and contact dispatcher
// consult it, the latter through the same Ignores test that GetIgnoreCollision reads.
void Physics::IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore) {
    PhysicsWorld::Instance().IgnoreCollision(collider1, collider2, ignore);
}
bool Physics::GetIgnoreCollision(const Collider& collider1, const Collider& collider2) {
    return PhysicsWorld::Instance().Ignores(collider1, collider2);
}
void Physics::SyncTransforms() {
    PhysicsWorld::Instance().Sync();
}

} // namespace engine
