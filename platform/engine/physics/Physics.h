#pragma once

#include <vector>

#include "platform/engine/math/Ray.h"
#include "platform/engine/physics/PhysicsTypes.h"

namespace engine {

// The physics queries and settings game code calls. Every query takes a layer mask (default:
// every layer but "Ignore Raycast") and a trigger switch (default: UseGlobal, and the global
// default ignores triggers). A cast that starts inside a collider does not report that collider.
class Physics {
public:
    static constexpr float Infinity = Mathf::Infinity;

    // rays
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, int32_t layerMask = LayerMask::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        int32_t layerMask = LayerMask::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int32_t layerMask = LayerMask::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
    }
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit>
    RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
               int32_t layerMask = LayerMask::DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same into a list the caller keeps (cleared first; its capacity is kept, so a warm list
    // allocates nothing); returns the number of hits.
    static int32_t RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                              float maxDistance = Infinity,
                              int32_t layerMask = LayerMask::DefaultRaycastLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The segment from start to end.
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int32_t layerMask = LayerMask::DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end,
                         int32_t layerMask = LayerMask::DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // shapes
    // A sphere moved along the ray; colliders it overlaps where it starts are not reported.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, int32_t layerMask = LayerMask::DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider touching or inside the sphere.
    static std::vector<Ref<Collider>>
    OverlapSphere(const Vector3& position, float radius, int32_t layerMask = LayerMask::Everything,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same into a list the caller keeps (cleared first); returns the number found.
    static int32_t OverlapSphere(const Vector3& position, float radius, std::vector<Ref<Collider>>& found,
                                 int32_t layerMask = LayerMask::Everything,
                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The point of the collider nearest to `point` (the point itself when inside).
    static Vector3 ClosestPoint(const Vector3& point, const Collider& collider);

    // settings
    static Vector3 gravity();
    static void SetGravity(const Vector3& value);
    // Whether UseGlobal queries report triggers (default false).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2);
    // The step never pairs these two colliders (no contacts, no callbacks; the pair ends with an
    // Exit when they were touching). Kept while either is disabled, until either is destroyed.
    // Queries still find both; a character controller's moves pass through a collider it ignores.
    static void IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& collider1, const Collider& collider2);
    // Makes Bullet see transforms moved since the last step (queries and Move do this themselves).
    static void SyncTransforms();
};

} // namespace engine
