#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/navigation/NavMesh.h"

namespace engine {

// Walks its object along paths on the active navigation mesh, in its Update: plans a path to the
// destination, steers to the next corner with `acceleration` up to `speed`, brakes to stop
// `stoppingDistance` short of the end, turns at `angularSpeed` and keeps to the mesh surface.
// A destination that keeps moving (set every frame) is re-planned at most every `repathInterval`
// seconds; between plans the agent follows the last path. The path is planned in the agent's
// next Update (pathPending until then).
class NavMeshAgent : public Behaviour {
public:
    // destination and path
    // False (and a log line) when the agent is not on a navigation mesh.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return goal; }
    void ResetPath();
    bool hasPath() const { return pathValid; }
    bool pathPending() const { return pending; }
    NavMeshPathStatus pathStatus() const { return currentPath.status; }
    const NavMeshPath& path() const { return currentPath; }
    // Along the path from the agent to its end; 0 without a path, infinity while the first plan is pending.
    float remainingDistance() const;
    // The corner the agent is steering to.
    Vector3 steeringTarget() const;

    // movement
    bool isStopped() const { return stopped; }
    void SetIsStopped(bool value) { stopped = value; }
    // Puts the agent on the mesh point nearest `position` (within 2 m) and drops its path.
    bool Warp(const Vector3& position);
    Vector3 velocity() const { return currentVelocity; }
    void SetVelocity(const Vector3& value) { currentVelocity = value; }
    // The velocity the agent wants this frame, before acceleration limits it.
    Vector3 desiredVelocity() const { return wantedVelocity; }
    // Where the agent is on the mesh (the transform follows it when updatePosition).
    Vector3 nextPosition() const { return simulated; }
    bool isOnNavMesh() const;

    // settings
    float speed = 3.5f;          // m/s
    float angularSpeed = 120.0f; // degrees per second
    float acceleration = 8.0f;   // m/s²
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    float baseOffset = 0.0f;      // height of the transform above the mesh
    float repathInterval = 0.25f; // seconds between re-plans of a moving destination
    bool updatePosition = true;
    bool updateRotation = true;

    void OnEnable() override;
    void Update() override;

private:
    void Plan();
    void Steer(float deltaTime);
    void Turn(float deltaTime);
    float DistanceAlongPath() const;

    Vector3 goal;
    NavMeshPath currentPath;
    size_t corner = 0; // index of the corner steered to
    bool pathValid = false;
    bool pending = false;
    bool stopped = false;
    float lastPlanTime = -1e9f;
    Vector3 simulated;
    Vector3 currentVelocity;
    Vector3 wantedVelocity;
};

} // namespace engine
