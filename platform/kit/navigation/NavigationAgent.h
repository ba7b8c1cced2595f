#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class NavMeshAgent;
}

namespace kit {

// A body's way through the level, on the engine's navigation agent (on the same object; added
// when missing) in crowd mode, so bodies keep apart (the agent's radius and height are the body
// capsule's). The agent walks the body along the mesh; this keeps the kit's rules on top:
// a destination is re-planned every `repathInterval` seconds (0.5 s) while it moves, at once on
// request, and every frame while updates are forced (a moving goal); `remainingDistance` is
// infinite without a path; arrived = not pending and remaining <= stopping distance.
// Obstacles made at run time do not change the mesh.
class NavigationAgent : public engine::Behaviour {
public:
    float repathInterval = 0.5f; // seconds between plans of a moving destination
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&NavigationAgent::repathInterval>("repathInterval")};
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // destination
    void SetDestination(const engine::Vector3& point);
    const engine::Vector3& destination() const { return goal; }
    // Plans at the next update whatever the interval says.
    void UpdatePathNow() { planNow = true; }
    // Plans every frame for `seconds` (a goal that keeps moving).
    void ForceUpdates(float seconds);
    void ResetPath();

    // path
    bool hasPath() const;
    bool pathPending() const;
    float remainingDistance() const;
    bool isArrived() const;
    engine::Vector3 desiredVelocity() const;
    engine::Vector3 velocity() const;
    const std::vector<engine::Vector3>& corners() const;

    // movement
    float stoppingDistance() const;
    void SetStoppingDistance(float metres);
    void SetSpeed(float metresPerSecond);
    // Holds the body still (the agent keeps its path).
    void SetStopped(bool stopped);
    // Puts the body on the mesh near `position`, dropping its path (spawn).
    bool Warp(const engine::Vector3& position);
    engine::NavMeshAgent& agent() const;

private:
    void Plan();

    engine::Ref<engine::NavMeshAgent> engineAgent;
    engine::Vector3 goal;
    engine::Vector3 plannedGoal;
    bool hasGoal = false;
    bool planNow = false;
    float lastPlanTime = -1e9f;
    float forcedUntil = -1.0f;
};

} // namespace kit
