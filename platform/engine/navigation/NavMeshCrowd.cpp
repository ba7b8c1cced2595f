/*
 * Steers agents through one shared dtCrowd. A joining agent gets a slot that indexes both
 * `members` and the crowd's own agents, so the two must change together. The first
 * StepOncePerFrame call in a frame matches the crowd to transforms that were moved, runs the
 * Detour update and then straightens corridors; later calls in that frame return at once. Joining
 * and stepping both compare the crowd's mesh with the active one, and a difference rebuilds the
 * crowd and empties the slots. Methods that take a slot use it unchecked, so it must come from a
 * successful Join on the present crowd.
 */
#include "platform/engine/navigation/NavMeshCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/navigation/NavMeshData.h"
#include "platform/engine/navigation/NavMeshStraightCorridor.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace {

constexpr int MaxMembers = 128;
constexpr float MaxMemberRadius = 2.0f; // m, sizes the crowd's neighbour grid
constexpr int MaxPathCorners = 256;     // the crowd's corridors hold at most 256 polygons
// A transform this far (horizontally) from its member's crowd position was moved by others.
constexpr float MovedByOthers = 1e-3f;

dtCrowdAgentParams ParametersOf(const NavMeshAgent& agent, float maxSpeed) {
    dtCrowdAgentParams p{};
    // The upper bound is the radius the crowd was initialised with. Both ranges below scale with
    // the clamped value: a radius of 0.5 looks 3 m around for neighbours and 15 m ahead to shorten
    // its path.
    p.radius = std::clamp(agent.radius, 0.05f, MaxMemberRadius);
    p.height = std::max(agent.height, 0.1f);
    p.maxAcceleration = std::max(agent.acceleration, 0.0f);
    p.maxSpeed = std::max(maxSpeed, 0.0f);
    p.collisionQueryRange = p.radius * 6.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    // Set 0 is the one Rebuild tunes, and filter 0 is the one the methods below fetch with
    // getFilter(0); change them together.
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    p.userData = nullptr;
    return p;
}

Vector3 FromDetour(const float* v) {
    return {v[0], v[1], v[2]};
}

} // namespace

NavMeshCrowd& NavMeshCrowd::Instance() {
    static NavMeshCrowd* instance = new NavMeshCrowd(); // kept to the end: agents leave at exit
    return *instance;
}

NavMeshCrowd::NavMeshCrowd() : members(MaxMembers, nullptr) {}

NavMeshCrowd::~NavMeshCrowd() {
    dtFreeCrowd(crowd);
}

// Leaves `crowd` null when there is no active mesh or the crowd can't be made, which Join and
// StepOncePerFrame test for.
void NavMeshCrowd::Rebuild() {
    // Members are dropped; each rejoins from its own next Update, on the new mesh, and plans
    // again the destination it was following.
    for (NavMeshAgent*& member : members) {
        if (member != nullptr) {
            // Asked while the old slot and crowd still exist; a request that was already pending
            // stays so.
            member->pending = member->pending || member->hasPath() || member->pathPending();
            member->membership.slot = -1;
            member = nullptr;
        }
    }
    joined = 0;
    // The crowd holds a raw pointer to the Detour mesh, so it is freed before `mesh` is
    // reassigned, which may drop the last reference to that mesh.
    dtFreeCrowd(crowd);
    crowd = nullptr;
    mesh = NavMesh::active();
    if (!mesh) {
        return;
    }
    crowd = dtAllocCrowd();
    // `mesh` stays set after a failure, so stepping doesn't try again on the same mesh, but the
    // next Join does.
    if (crowd == nullptr || !crowd->init(MaxMembers, MaxMemberRadius, mesh->navMesh)) {
        Log::Error("navigation: the crowd could not be made for the active navigation mesh");
        dtFreeCrowd(crowd);
        crowd = nullptr;
        return;
    }
    // Few velocity samples: twenty bodies must steer in a few microseconds each.
    dtObstacleAvoidanceParams low = *crowd->getObstacleAvoidanceParams(0);
    low.velBias = 0.5f;
    low.adaptiveDivs = 5;
    low.adaptiveRings = 2;
    low.adaptiveDepth = 1;
    crowd->setObstacleAvoidanceParams(0, &low);
}

// The slot is only returned: the caller must store it in agent.membership.slot, which Leave and
// Rebuild go by.
int32_t NavMeshCrowd::Join(NavMeshAgent& agent, const Vector3& position) {
    if (mesh != NavMesh::active() || crowd == nullptr) {
        Rebuild();
    }
    if (crowd == nullptr) {
        return -1;
    }
    const float at[3] = {position.x, position.y, position.z};
    const dtCrowdAgentParams parameters = ParametersOf(agent, agent.speed);
    const int slot = crowd->addAgent(at, &parameters);
    if (slot < 0) {
        Log::Error("navigation: the crowd is full (" + std::to_string(MaxMembers) + " agents); '" +
                   agent.gameObject()->name() + "' steers on its own");
        return -1;
    }
    members[slot] = &agent;
    ++joined;
    return slot;
}

void NavMeshCrowd::Leave(NavMeshAgent& agent) {
    const int32_t slot = agent.membership.slot;
    // The second test protects a slot that is registered to another agent, so a stale number
    // removes nobody.
    if (slot < 0 || members[slot] != &agent) {
        return;
    }
    crowd->removeAgent(slot);
    members[slot] = nullptr;
    agent.membership.slot = -1;
    // Without this, a remembered frame 50 would suppress the step of a later frame 50.
    if (--joined == 0) {
        steppedFrame = -1; // frame numbers start again after a runtime reset
    }
}

void NavMeshCrowd::StepOncePerFrame() {
    const int32_t frame = Time::frameCount();
    if (frame == steppedFrame) {
        return;
    }
    // Marked before the early returns, so a frame that only rebuilds or has no delta time counts
    // as stepped too.
    steppedFrame = frame;
    if (mesh != NavMesh::active()) {
        Rebuild();
        // The rebuild emptied every slot, so there is nothing to step until agents join again.
        return;
    }
    const float dt = Time::deltaTime();
    if (crowd == nullptr || dt <= 0.0f) {
        return;
    }
    for (size_t slot = 0; slot < members.size(); ++slot) {
        NavMeshAgent* member = members[slot];
        if (member == nullptr || !member->updatePosition) {
            continue;
        }
        // The crowd works with the point on the mesh, the transform stands baseOffset above it:
        // with an offset of 1, a transform at y = 3 is compared as y = 2.
        const Vector3 at = member->owner().transformRef().position() - Vector3(0, member->baseOffset, 0);
        const Vector3 held = FromDetour(crowd->getAgent(static_cast<int>(slot))->npos);
        if (Vector2(at.x - held.x, at.z - held.z).magnitude() > MovedByOthers) {
            MoveTo(static_cast<int32_t>(slot), at);
        }
    }
    crowd->update(dt, nullptr);
    // Runs after the update, on the corridors it has just moved or planned.
    for (size_t slot = 0; slot < members.size(); ++slot) {
        if (members[slot] != nullptr) {
            Straighten(static_cast<int32_t>(slot));
        }
    }
}

void NavMeshCrowd::Straighten(int32_t slot) {
    dtCrowdAgent& agent = *crowd->getEditableAgent(slot);
    dtPathCorridor& corridor = agent.corridor;
    // A corridor of one polygon can't bend, so it needs no straightening.
    if (agent.state != DT_CROWDAGENT_STATE_WALKING || agent.targetState != DT_CROWDAGENT_TARGET_VALID ||
        corridor.getPathCount() < 2) {
        return;
    }
    dtPolyRef straight[MaxPathCorners];
    const int count =
        StraightCorridor(*mesh->query, *crowd->getFilter(0), corridor.getFirstPoly(), corridor.getPos(),
                         corridor.getTarget(), corridor.getLastPoly(), straight, MaxPathCorners - 1);
    // Zero means an edge is in the way. An identical list is left alone; a straight {5, 7}
    // replaces a path {5, 6, 7}.
    if (count == 0 || std::equal(straight, straight + count, corridor.getPath(),
                                 corridor.getPath() + corridor.getPathCount())) {
        return;
    }
    corridor.setCorridor(corridor.getTarget(), straight, count);
    // The cached corners belong to the replaced corridor; they are found again so that State
    // doesn't show the old turn until the next update.
    agent.ncorners = corridor.findCorners(agent.cornerVerts, agent.cornerFlags, agent.cornerPolys,
                                          DT_CROWDAGENT_MAX_CORNERS, mesh->query, crowd->getFilter(0));
}

const dtCrowdAgent& NavMeshCrowd::State(int32_t slot) const {
    return *crowd->getAgent(slot);
}

bool NavMeshCrowd::RequestTarget(int32_t slot, const Vector3& target) {
    const float at[3] = {target.x, target.y, target.z};
    const float extents[3] = {2.0f, 4.0f, 2.0f}; // as far as a path's ends are looked for
    dtPolyRef ref = 0;
    float nearest[3];
    // `ref` stays 0 when the box holds no polygon, and the return then stops before reading the
    // unset `nearest`.
    crowd->getNavMeshQuery()->findNearestPoly(at, extents, crowd->getFilter(0), &ref, nearest);
    return ref != 0 && crowd->requestMoveTarget(slot, ref, nearest);
}

void NavMeshCrowd::ResetTarget(int32_t slot) {
    crowd->resetMoveTarget(slot);
}

void NavMeshCrowd::UpdateParameters(int32_t slot, const NavMeshAgent& agent, float maxSpeed) {
    const dtCrowdAgentParams parameters = ParametersOf(agent, maxSpeed);
    crowd->updateAgentParameters(slot, &parameters);
}

void NavMeshCrowd::MoveTo(int32_t slot, const Vector3& position) {
    dtCrowdAgent& agent = *crowd->getEditableAgent(slot);
    if (agent.state != DT_CROWDAGENT_STATE_WALKING || agent.corridor.getPathCount() == 0) {
        return;
    }
    const float at[3] = {position.x, position.y, position.z};
    agent.corridor.movePosition(at, mesh->query, crowd->getFilter(0));
    // Copied from the corridor, not from `position`: the slide can stop at a mesh edge, and the
    // member's position must agree with its corridor.
    dtVcopy(agent.npos, agent.corridor.getPos());
}

// Overwrites the velocity from which the next update accelerates, not the one the member aims for.
void NavMeshCrowd::SetVelocity(int32_t slot, const Vector3& velocity) {
    dtCrowdAgent& agent = *crowd->getEditableAgent(slot);
    agent.vel[0] = velocity.x;
    agent.vel[1] = velocity.y;
    agent.vel[2] = velocity.z;
}

void NavMeshCrowd::Corners(int32_t slot, std::vector<Vector3>& corners) const {
    corners.clear();
    const dtCrowdAgent& agent = *crowd->getAgent(slot);
    if (agent.corridor.getPathCount() == 0) {
        return;
    }
    float verts[MaxPathCorners * 3];
    unsigned char flags[MaxPathCorners];
    dtPolyRef polys[MaxPathCorners];
    int count = 0;
    // The first corner is the member's own position. If the search fails, `count` stays 0 and the
    // list stays empty.
    crowd->getNavMeshQuery()->findStraightPath(agent.npos, agent.corridor.getTarget(),
                                               agent.corridor.getPath(), agent.corridor.getPathCount(), verts,
                                               flags, polys, &count, MaxPathCorners);
    for (int i = 0; i < count; ++i) {
        corners.push_back(FromDetour(verts + 3 * i));
    }
}

} // namespace engine
