/*
 * Moves an agent over the navigation mesh, either by its own path following or as a member of the
 * shared Detour crowd. SetDestination only records a goal; Update later turns it into a path or a
 * crowd request, moves the simulated position and copies that to the transform, raised by
 * baseOffset. On its own the agent follows currentPath from the index in corner, while in the
 * crowd the Detour agent state is the source and currentPath is just filled on request. The
 * pending and pathValid flags carry the goal across a change of mode, so the order in which they
 * are read and reset matters.
 */
#include "platform/engine/navigation/NavMeshAgent.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/navigation/NavMeshCrowd.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace {

constexpr float CornerReached = 0.1f; // m, horizontally
constexpr float WarpSearch = 2.0f;    // m
constexpr float Arrived = 1e-3f;      // m

// Height is left out so that a vertical gap between agent and corner cannot keep the corner from
// counting as reached.
float Horizontal(const Vector3& a, const Vector3& b) {
    Vector3 d = b - a;
    d.y = 0.0f;
    return d.magnitude();
}

Vector3 FromDetour(const float* v) {
    return {v[0], v[1], v[2]};
}

bool Requesting(const dtCrowdAgent& state) {
    return state.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           state.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

} // namespace

NavMeshAgent::~NavMeshAgent() {
    LeaveCrowd();
}

bool NavMeshAgent::isOnNavMesh() const {
    NavMeshHit hit;
    return NavMesh::SamplePosition(simulated, hit, 0.5f);
}

// The simulated position lies on the mesh, baseOffset below the transform: a transform at y = 1
// with an offset of 1 starts at y = 0.
void NavMeshAgent::OnEnable() {
    simulated = transform()->position() - Vector3(0, baseOffset, 0);
}

// Leaving the crowd marks a followed destination as pending, so it is planned again once the agent
// is enabled.
void NavMeshAgent::OnDisable() {
    LeaveCrowd();
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled() || !NavMesh::active()) {
        Log::Error("navigation: SetDestination on '" + gameObject()->name() +
                   "' needs an enabled agent and a navigation mesh");
        return false;
    }
    // Until the next plan the agent keeps following its old path, and several calls before then
    // leave just the last goal.
    goal = target;
    pending = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    currentPath.corners.clear();
    currentPath.status = NavMeshPathStatus::PathInvalid;
    pathValid = pending = false;
    corner = 0;
    if (isInCrowd()) {
        NavMeshCrowd::Instance().ResetTarget(membership.slot);
    }
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(position, hit, WarpSearch)) {
        Log::Warning("navigation: '" + gameObject()->name() + "' cannot warp off the navigation mesh");
        return false;
    }
    // Nothing changes before the sample succeeds. The reset comes before LeaveCrowd, which would
    // otherwise see a path and mark the old destination for planning again.
    ResetPath();
    simulated = hit.position;
    currentVelocity = wantedVelocity = Vector3::zero();
    // Must precede JoinCrowd, which reads the position back from the transform when updatePosition
    // is set.
    transform()->SetPosition(simulated + Vector3(0, baseOffset, 0));
    if (isInCrowd()) { // placed afresh: the crowd's corridor does not reach that far
        LeaveCrowd();
        JoinCrowd();
    }
    return true;
}

void NavMeshAgent::SetVelocity(const Vector3& value) {
    currentVelocity = value;
    if (isInCrowd()) {
        NavMeshCrowd::Instance().SetVelocity(membership.slot, value);
    }
}

void NavMeshAgent::SetNextPosition(const Vector3& position) {
    if (isInCrowd()) {
        NavMeshCrowd::Instance().MoveTo(membership.slot, position - Vector3(0, baseOffset, 0));
        // Read back from the crowd, since the place it settled on may differ from the one asked
        // for.
        simulated = FromDetour(NavMeshCrowd::Instance().State(membership.slot).npos);
    } else if (NavMesh::active()) {
        simulated = NavMesh::active()->MoveAlongSurface(simulated, position - Vector3(0, baseOffset, 0));
    }
}

// destination and path state

bool NavMeshAgent::pathPending() const {
    return pending || (isInCrowd() && Requesting(NavMeshCrowd::Instance().State(membership.slot)));
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    if (!isInCrowd()) {
        return currentPath.status;
    }
    // In the crowd currentPath.status may be stale, as only path() refreshes it, so the answer
    // comes from the live crowd state.
    if (!hasPath()) {
        return NavMeshPathStatus::PathInvalid;
    }
    return NavMeshCrowd::Instance().State(membership.slot).partial ? NavMeshPathStatus::PathPartial
                                                                   : NavMeshPathStatus::PathComplete;
}

// Const, yet in the crowd it rewrites the mutable currentPath, so a reference kept from an earlier
// call shows the new contents.
const NavMeshPath& NavMeshAgent::path() const {
    if (isInCrowd()) {
        if (hasPath()) {
            NavMeshCrowd::Instance().Corners(membership.slot, currentPath.corners);
        } else {
            currentPath.corners.clear();
        }
        currentPath.status = pathStatus();
    }
    return currentPath;
}

float NavMeshAgent::DistanceAlongPath() const {
    const auto& c = currentPath.corners;
    if (!pathValid || corner >= c.size()) {
        return 0.0f;
    }
    // Measures to the current corner, then adds the later segments. With corners (0, 0, 0), (3, 0,
    // 0), (3, 0, 4), corner = 1 and the agent at (1, 0, 0), that is 2 + 4 = 6.
    float distance = Vector3::Distance(simulated, c[corner]);
    for (size_t i = corner + 1; i < c.size(); ++i) {
        distance += Vector3::Distance(c[i - 1], c[i]);
    }
    return distance;
}

float NavMeshAgent::remainingDistance() const {
    // Infinity is for a first plan only; during a re-plan the distance left on the old path is
    // returned.
    if (pathPending() && !hasPath()) {
        return Mathf::Infinity;
    }
    return isInCrowd() ? CrowdRemainingDistance() : DistanceAlongPath();
}

float NavMeshAgent::CrowdRemainingDistance() const {
    if (!hasPath()) {
        return 0.0f;
    }
    const dtCrowdAgent& state = NavMeshCrowd::Instance().State(membership.slot);
    float distance = 0.0f;
    Vector3 from = simulated;
    for (int i = 0; i < state.ncorners; ++i) {
        Vector3 next = FromDetour(state.cornerVerts + 3 * i);
        distance += Vector3::Distance(from, next);
        from = next;
    }
    // Without the end flag the last known corner is not the end of the path, so the rest is added
    // as a straight line to the corridor's target.
    if (state.ncorners == 0 || (state.cornerFlags[state.ncorners - 1] & DT_STRAIGHTPATH_END) == 0) {
        distance += Vector3::Distance(from, FromDetour(state.corridor.getTarget()));
    }
    return distance;
}

Vector3 NavMeshAgent::steeringTarget() const {
    if (isInCrowd()) {
        const dtCrowdAgent& state = NavMeshCrowd::Instance().State(membership.slot);
        return hasPath() && state.ncorners > 0 ? FromDetour(state.cornerVerts) : simulated;
    }
    return pathValid && corner < currentPath.corners.size() ? currentPath.corners[corner] : simulated;
}

void NavMeshAgent::Plan() {
    pending = false;
    lastPlanTime = Time::time();
    // A failed plan is not retried, because pending is already cleared; it takes another
    // SetDestination.
    NavMesh::CalculatePath(simulated, goal, NavMesh::AllAreas, currentPath);
    pathValid = currentPath.status != NavMeshPathStatus::PathInvalid && !currentPath.corners.empty();
    // The first corner of a longer path is its start, so steering begins at the second.
    corner = currentPath.corners.size() > 1 ? 1 : 0;
}

// Needs a valid path with at least one corner, because c[corner] is read without a check; Update
// calls it only when pathValid is set.
void NavMeshAgent::Steer(float deltaTime) {
    const auto& c = currentPath.corners;
    // Can pass several close corners in one frame but stops at the last, so corner stays a valid
    // index.
    while (corner + 1 < c.size() && Horizontal(simulated, c[corner]) < CornerReached) {
        ++corner;
    }
    float left = DistanceAlongPath();
    float wanted = 0.0f;
    if (!stopped && left > stoppingDistance + Arrived) {
        wanted = speed;
        if (autoBraking && acceleration > 0.0f) {
            // The highest speed from which the agent can still stop in the distance left, v =
            // sqrt(2 * a * d). With a = 8, 0.25 m left allows 2 m/s, while 1 m would allow 4 and
            // is capped by a speed of 3.5.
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
        // With a stopping distance of 0 and the last corner 0.05 m away, a step of 0.06 m is cut
        // to 0.05 m.
        step = toCorner.normalized() * std::min(toCorner.magnitude(), toEnd);
    }
    if (step.sqrMagnitude() > 0.0f) {
        simulated = NavMesh::active()->MoveAlongSurface(simulated, simulated + step);
    }
}

void NavMeshAgent::Turn(float deltaTime) {
    Vector3 facing = currentVelocity;
    facing.y = 0.0f;
    // Below 0.1 m/s the direction of travel is too weak to turn by, so the agent keeps its present
    // rotation.
    if (facing.magnitude() < 0.1f) {
        return;
    }
    Transform& t = *transform();
    Quaternion target = Quaternion::LookRotation(facing.normalized());
    // The turn is limited per frame: 120 degrees per second over 0.02 s allows 2.4 degrees.
    t.SetRotation(Quaternion::RotateTowards(t.rotation(), target, angularSpeed * deltaTime));
}

void NavMeshAgent::Update() {
    if (!NavMesh::active()) {
        return;
    }
    // If the crowd refuses the agent, control falls through and it steers on its own in the same
    // frame.
    if (crowdMode && (isInCrowd() || JoinCrowd())) {
        UpdateInCrowd(Time::deltaTime());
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
    // With no time passing, as in a pause, Steer is skipped and currentVelocity keeps its value,
    // since it may change by acceleration * 0.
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

// crowd mode

void NavMeshAgent::SetUsesCrowd(bool value) {
    if (value == crowdMode) {
        return;
    }
    crowdMode = value;
    // A refusal is forgotten only when the mode really changes, so asking the crowd again takes
    // switching off and on.
    crowdRefused = false;
    if (!value && isInCrowd()) {
        // LeaveCrowd has to run before pathValid is cleared, because it reads hasPath() to decide
        // whether the destination must be planned again.
        LeaveCrowd();
        pathValid = false; // planned again on its own
    }
}

bool NavMeshAgent::JoinCrowd() {
    if (crowdRefused) {
        return false;
    }
    // Noted before pathValid is reset below, or a path being followed would be lost on joining.
    const bool following = pathValid || pending;
    if (updatePosition) {
        simulated = transform()->position() - Vector3(0, baseOffset, 0);
    }
    membership.slot = NavMeshCrowd::Instance().Join(*this, simulated);
    crowdRefused = membership.slot < 0;
    if (isInCrowd()) {
        // Real settings are not negative, so -1 makes the next ApplyCrowdSpeed see a difference
        // and send all four values.
        std::fill(std::begin(appliedParameters), std::end(appliedParameters), -1.0f);
        pathValid = false;
        pending = following; // the crowd plans it again
        lastPlanTime = -1e9f;
    }
    return isInCrowd();
}

void NavMeshAgent::LeaveCrowd() {
    if (isInCrowd()) {
        // Has to come before Leave, as pathPending() looks up the crowd state by slot.
        pending = pending || hasPath() || pathPending(); // the destination is planned again later
        NavMeshCrowd::Instance().Leave(*this);
    }
}

// Arrived or stopped, the agent keeps its path but gets no speed; it brakes to stop short.
// Returns whether it is held.
bool NavMeshAgent::ApplyCrowdSpeed() {
    // While a new search runs the distance counts as infinite, so an agent resting at its old goal
    // is released and not held by the old path's end.
    const float left = hasPath() && !pathPending() ? remainingDistance() : Mathf::Infinity;
    const bool held = stopped || left <= stoppingDistance + Arrived;
    float allowed = held ? 0.0f : speed;
    if (!held && autoBraking && acceleration > 0.0f && left < Mathf::Infinity) {
        // Not being held means left exceeds stoppingDistance, so the root is of a positive number.
        allowed = std::min(allowed, std::sqrt(2.0f * acceleration * (left - stoppingDistance)));
    }
    const float wanted[4] = {allowed, acceleration, radius, height};
    // The crowd is updated only when a value differs from the last one sent, which during braking
    // can be every frame.
    if (!std::equal(std::begin(wanted), std::end(wanted), std::begin(appliedParameters))) {
        std::copy(std::begin(wanted), std::end(wanted), std::begin(appliedParameters));
        NavMeshCrowd::Instance().UpdateParameters(membership.slot, *this, allowed);
    }
    return held;
}

void NavMeshAgent::UpdateInCrowd(float deltaTime) {
    NavMeshCrowd& crowd = NavMeshCrowd::Instance();
    crowd.StepOncePerFrame();
    if (!isInCrowd() && !JoinCrowd()) {
        return; // the step rebuilt the crowd for another mesh and it would not take the agent
    }
    // Taken after the step and any new join, because both can change the slot this state belongs
    // to.
    const dtCrowdAgent& state = crowd.State(membership.slot);
    if (state.targetState == DT_CROWDAGENT_TARGET_VALID) {
        // While a request is under way neither branch runs, so pathValid keeps its value and an
        // old path stays in use during a re-plan.
        pathValid = true;
    } else if (!Requesting(state)) {
        pathValid = false; // failed, or reset
    }
    // One request at a time: a search under way is not restarted by a goal that keeps moving.
    if (pending && !Requesting(state) && (!hasPath() || Time::time() - lastPlanTime >= repathInterval)) {
        pending = false;
        lastPlanTime = Time::time();
        if (!crowd.RequestTarget(membership.slot, goal)) {
            crowd.ResetTarget(membership.slot); // nothing on the mesh near it: no path
            pathValid = false;
        }
    }
    // The crowd has already stepped this frame, so a changed speed limit takes effect at its next
    // step.
    const bool held = ApplyCrowdSpeed();
    simulated = FromDetour(state.npos);
    currentVelocity = FromDetour(state.vel);
    wantedVelocity = hasPath() && !held ? FromDetour(state.nvel) : Vector3::zero();
    if (updatePosition) {
        // Here the transform is written but not read back, unlike in Update: moves made by others
        // are overwritten, and a deliberate one has to go through Warp or SetNextPosition.
        transform()->SetPosition(simulated + Vector3(0, baseOffset, 0));
    }
    if (updateRotation && deltaTime > 0.0f) {
        Turn(deltaTime);
    }
}

} // namespace engine
