#include "platform/engine/navigation/NavMeshAgent.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace {

constexpr float CornerReached = 0.1f; // m, horizontally
constexpr float WarpSearch = 2.0f;    // m
constexpr float Arrived = 1e-3f;      // m

float Horizontal(const Vector3& a, const Vector3& b) {
    Vector3 d = b - a;
    d.y = 0.0f;
    return d.magnitude();
}

} // namespace

bool NavMeshAgent::isOnNavMesh() const {
    NavMeshHit hit;
    return NavMesh::SamplePosition(simulated, hit, 0.5f);
}

void NavMeshAgent::OnEnable() {
    simulated = transform()->position() - Vector3(0, baseOffset, 0);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled() || !NavMesh::active()) {
        Log::Error("navigation: SetDestination on '" + gameObject()->name() +
                   "' needs an enabled agent and a navigation mesh");
        return false;
    }
    goal = target;
    pending = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    currentPath = NavMeshPath{};
    pathValid = pending = false;
    corner = 0;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(position, hit, WarpSearch)) {
        Log::Warning("navigation: '" + gameObject()->name() + "' cannot warp off the navigation mesh");
        return false;
    }
    ResetPath();
    simulated = hit.position;
    currentVelocity = wantedVelocity = Vector3::zero();
    transform()->SetPosition(simulated + Vector3(0, baseOffset, 0));
    return true;
}

float NavMeshAgent::DistanceAlongPath() const {
    const auto& c = currentPath.corners;
    if (!pathValid || corner >= c.size()) {
        return 0.0f;
    }
    float distance = Vector3::Distance(simulated, c[corner]);
    for (size_t i = corner + 1; i < c.size(); ++i) {
        distance += Vector3::Distance(c[i - 1], c[i]);
    }
    return distance;
}

float NavMeshAgent::remainingDistance() const {
    if (pending && !pathValid) {
        return Mathf::Infinity;
    }
    return DistanceAlongPath();
}

Vector3 NavMeshAgent::steeringTarget() const {
    return pathValid && corner < currentPath.corners.size() ? currentPath.corners[corner] : simulated;
}

void NavMeshAgent::Plan() {
    pending = false;
    lastPlanTime = Time::time();
    NavMesh::CalculatePath(simulated, goal, NavMesh::AllAreas, currentPath);
    pathValid = currentPath.status != NavMeshPathStatus::PathInvalid && !currentPath.corners.empty();
    corner = currentPath.corners.size() > 1 ? 1 : 0;
}

void NavMeshAgent::Steer(float deltaTime) {
    const auto& c = currentPath.corners;
    while (corner + 1 < c.size() && Horizontal(simulated, c[corner]) < CornerReached) {
        ++corner;
    }
    float left = DistanceAlongPath();
    float wanted = 0.0f;
    if (!stopped && left > stoppingDistance + Arrived) {
        wanted = speed;
        if (autoBraking && acceleration > 0.0f) {
            wanted = std::min(wanted, std::sqrt(2.0f * acceleration * (left - stoppingDistance)));
        }
    }
    Vector3 toCorner = c[corner] - simulated;
    toCorner.y = 0.0f;
    wantedVelocity = toCorner.normalized() * wanted;
    currentVelocity = Vector3::MoveTowards(currentVelocity, wantedVelocity, acceleration * deltaTime);
    Vector3 step = currentVelocity * deltaTime;
    // Never run past the end of the path.
    float toEnd = left - stoppingDistance;
    if (corner + 1 == c.size() && step.magnitude() > toCorner.magnitude() && toEnd >= 0.0f) {
        step = toCorner.normalized() * std::min(toCorner.magnitude(), toEnd);
    }
    if (step.sqrMagnitude() > 0.0f) {
        simulated = NavMesh::active()->MoveAlongSurface(simulated, simulated + step);
    }
}

void NavMeshAgent::Turn(float deltaTime) {
    Vector3 facing = currentVelocity;
    facing.y = 0.0f;
    if (facing.magnitude() < 0.1f) {
        return;
    }
    Transform& t = *transform();
    Quaternion target = Quaternion::LookRotation(facing.normalized());
    t.SetRotation(Quaternion::RotateTowards(t.rotation(), target, angularSpeed * deltaTime));
}

void NavMeshAgent::Update() {
    if (!NavMesh::active()) {
        return;
    }
    if (updatePosition) {
        simulated = transform()->position() - Vector3(0, baseOffset, 0); // moves made by others count
    }
    // A new destination is planned at once when there is no path, else at the re-plan interval.
    if (pending && (!pathValid || Time::time() - lastPlanTime >= repathInterval)) {
        Plan();
    }
    float dt = Time::deltaTime();
    if (pathValid && dt > 0.0f) {
        Steer(dt);
    } else {
        wantedVelocity = Vector3::zero();
        currentVelocity = Vector3::MoveTowards(currentVelocity, Vector3::zero(), acceleration * dt);
    }
    if (updatePosition) {
        transform()->SetPosition(simulated + Vector3(0, baseOffset, 0));
    }
    if (updateRotation && dt > 0.0f) {
        Turn(dt);
    }
}

} // namespace engine
