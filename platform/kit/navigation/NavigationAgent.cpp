#include "platform/kit/navigation/NavigationAgent.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/physics/CharacterController.h"

namespace kit {

namespace {
constexpr float GoalMoved = 0.05f;    // metres a goal must move before it is planned again
constexpr float ArrivalSlack = 0.05f; // metres short of the stopping distance that count as there
const std::vector<engine::Vector3> NoCorners;
} // namespace

void NavigationAgent::Awake() {
    engineAgent = GetComponent<engine::NavMeshAgent>();
    if (!engineAgent) {
        engineAgent = gameObject()->AddComponent<engine::NavMeshAgent>();
    }
    engineAgent->repathInterval = 0.0f;  // this component throttles
    engineAgent->updateRotation = false; // the motor faces the body
    if (auto capsule = GetComponent<engine::CharacterController>()) {
        engineAgent->radius = capsule->radius();
        engineAgent->height = capsule->height();
    }
    engineAgent->SetUsesCrowd(true); // bodies keep apart and steer around one another
}

void NavigationAgent::OnEnable() {
    // Enabled again after this one, the engine's agent updates later in the frame, so a plan
    // asked for in this component's update is made in the same frame.
    engineAgent->SetEnabled(false);
    engineAgent->SetEnabled(true);
}

void NavigationAgent::OnDisable() {
    if (engineAgent) {
        engineAgent->SetEnabled(false);
    }
}

engine::NavMeshAgent& NavigationAgent::agent() const {
    return *engineAgent;
}

void NavigationAgent::SetDestination(const engine::Vector3& point) {
    goal = point;
    planNow = planNow || !hasGoal; // a first goal after a reset is planned at once
    hasGoal = true;
}

void NavigationAgent::ForceUpdates(float seconds) {
    forcedUntil = engine::Time::time() + seconds;
}

void NavigationAgent::ResetPath() {
    hasGoal = false;
    planNow = false;
    if (engineAgent) {
        engineAgent->ResetPath();
    }
}

void NavigationAgent::Plan() {
    if (engineAgent->SetDestination(goal)) {
        plannedGoal = goal;
        lastPlanTime = engine::Time::time();
        planNow = false;
    }
}

void NavigationAgent::Update() {
    if (!hasGoal || !engineAgent->isActiveAndEnabled()) {
        return;
    }
    const float now = engine::Time::time();
    const bool moved = (goal - plannedGoal).sqrMagnitude() > GoalMoved * GoalMoved;
    if (planNow || now < forcedUntil || (moved && now - lastPlanTime >= repathInterval)) {
        Plan();
    }
}

bool NavigationAgent::hasPath() const {
    return engineAgent && engineAgent->hasPath();
}

bool NavigationAgent::pathPending() const {
    return engineAgent && (engineAgent->pathPending() || (hasGoal && planNow));
}

float NavigationAgent::remainingDistance() const {
    if (!engineAgent || (!engineAgent->hasPath() && !engineAgent->pathPending()) || !hasGoal) {
        return engine::Mathf::Infinity;
    }
    return engineAgent->remainingDistance();
}

bool NavigationAgent::isArrived() const {
    // The crowd brakes into its goal and comes to rest a few centimetres short of it: within
    // that of the stopping distance the body is there (a stopping distance of 0 arrives too).
    return !pathPending() && remainingDistance() <= stoppingDistance() + ArrivalSlack;
}

engine::Vector3 NavigationAgent::desiredVelocity() const {
    return engineAgent ? engineAgent->desiredVelocity() : engine::Vector3::zero();
}

engine::Vector3 NavigationAgent::velocity() const {
    return engineAgent ? engineAgent->velocity() : engine::Vector3::zero();
}

const std::vector<engine::Vector3>& NavigationAgent::corners() const {
    return engineAgent && engineAgent->hasPath() ? engineAgent->path().corners : NoCorners;
}

float NavigationAgent::stoppingDistance() const {
    return engineAgent ? engineAgent->stoppingDistance : 0.0f;
}

void NavigationAgent::SetStoppingDistance(float metres) {
    engineAgent->stoppingDistance = metres;
}

void NavigationAgent::SetSpeed(float metresPerSecond) {
    engineAgent->speed = metresPerSecond;
}

void NavigationAgent::SetStopped(bool stopped) {
    engineAgent->SetIsStopped(stopped);
}

bool NavigationAgent::Warp(const engine::Vector3& position) {
    ResetPath();
    return engineAgent->Warp(position);
}

} // namespace kit
