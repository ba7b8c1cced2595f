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
//
// In crowd mode (SetUsesCrowd(true)) the agent is steered by the mesh's crowd (NavMeshCrowd)
// instead: agents in the crowd keep `radius` apart and steer around one another, moving in one
// shared step a frame; a request's path search may take a frame or two (pathPending meanwhile).
// The contract is the same in both modes; in crowd mode remainingDistance counts the next four
// corners and then the straight line to the end (a lower bound on a long winding path).
class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent() = default;
    ~NavMeshAgent() override;

    // destination and path
    // False (and a log line) when the agent is not on a navigation mesh.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return goal; }
    void ResetPath();
    bool hasPath() const { return pathValid; }
    bool pathPending() const;
    NavMeshPathStatus pathStatus() const;
    // The whole path left (in crowd mode worked out when asked).
    const NavMeshPath& path() const;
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
    void SetVelocity(const Vector3& value);
    // The velocity the agent wants this frame, before acceleration limits it (in crowd mode,
    // after steering around the others).
    Vector3 desiredVelocity() const { return wantedVelocity; }
    // Where the agent is on the mesh (the transform follows it when updatePosition).
    Vector3 nextPosition() const { return simulated; }
    // Moves the agent along the mesh surface towards `position`, keeping its path: how a body
    // that moves itself (updatePosition false, e.g. through a CharacterController) tells the
    // agent where it went.
    void SetNextPosition(const Vector3& position);
    bool isOnNavMesh() const;

    // crowd mode: off by default; switching it on joins the crowd at the next Update, switching
    // it off leaves it (a destination being followed is planned again either way)
    bool usesCrowd() const { return crowdMode; }
    void SetUsesCrowd(bool value);
    bool isInCrowd() const { return membership.slot >= 0; }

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
    float radius = 0.5f; // m, kept clear of the other agents in crowd mode
    float height = 2.0f; // m

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class NavMeshCrowd;
    // The crowd slot; a copy starts outside the crowd.
    struct Membership {
        int32_t slot = -1;
        Membership() = default;
        Membership(const Membership&) {}
        Membership& operator=(const Membership&) { return *this; }
    };

    void Plan();
    void Steer(float deltaTime);
    void Turn(float deltaTime);
    float DistanceAlongPath() const;
    bool JoinCrowd();
    void LeaveCrowd();
    void UpdateInCrowd(float deltaTime);
    bool ApplyCrowdSpeed();
    float CrowdRemainingDistance() const;

    Vector3 goal;
    mutable NavMeshPath currentPath; // in crowd mode, refreshed by path()
    size_t corner = 0;               // index of the corner steered to
    bool pathValid = false;          // in the crowd: a request reached a path (kept through re-plans)
    bool pending = false;
    bool stopped = false;
    float lastPlanTime = -1e9f;
    Vector3 simulated;
    Vector3 currentVelocity;
    Vector3 wantedVelocity;

    bool crowdMode = false;
    bool crowdRefused = false; // the crowd would not take it: steers on its own until switched again
    Membership membership;
    float appliedParameters[4] = {-1, -1, -1, -1}; // crowd's speed, acceleration, radius, height
};

} // namespace engine
