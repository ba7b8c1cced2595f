#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math/Vector3.h"

class dtCrowd;
struct dtCrowdAgent;

namespace engine {

class NavMeshAgent;
class NavMeshData;

// The DetourCrowd that steers the agents in crowd mode on the active navigation mesh. One shared
// step a frame moves every member along its path corridor, keeps members apart (separation and
// overlap resolution), steers each around the others' predicted motion and sends one whose goal
// is in sight straight to it. Agents join it from their Update and leave in OnDisable; a member is
// known by its slot. Made on first use and kept for the whole run; rebuilt for a new active mesh,
// where its members rejoin where they stand.
class NavMeshCrowd {
public:
    static NavMeshCrowd& Instance();

    NavMeshCrowd();
    ~NavMeshCrowd();
    NavMeshCrowd(const NavMeshCrowd&) = delete;
    NavMeshCrowd& operator=(const NavMeshCrowd&) = delete;

    // membership
    // The agent's slot, or -1 (and a log line) without an active mesh, off the mesh or when full.
    int32_t Join(NavMeshAgent& agent, const Vector3& position);
    void Leave(NavMeshAgent& agent);
    size_t memberCount() const { return joined; }

    // Steps every member by this frame's delta time, once per frame whichever member asks first.
    // Members moved by others since their last step (the transform moved, when the agent
    // updates the position) are first put where their transform is.
    void StepOncePerFrame();

    // one member
    const dtCrowdAgent& State(int32_t slot) const;
    // Asks for a path to the mesh point nearest `target`; false when there is none near it.
    bool RequestTarget(int32_t slot, const Vector3& target);
    void ResetTarget(int32_t slot);
    // Acceleration, radius and height taken from the agent, with the speed it may have now.
    void UpdateParameters(int32_t slot, const NavMeshAgent& agent, float maxSpeed);
    // Moves the member along the mesh surface to `position`, keeping its corridor.
    void MoveTo(int32_t slot, const Vector3& position);
    void SetVelocity(int32_t slot, const Vector3& velocity);
    // The whole path left, from the member to its target, into `corners` (capacity kept).
    void Corners(int32_t slot, std::vector<Vector3>& corners) const;

private:
    void Rebuild();
    int32_t Add(NavMeshAgent& agent, const Vector3& position);
    // A member whose goal has come in sight walks straight to it: its corridor (searched over the
    // polygons, or bent round what it has passed) becomes the straight one.
    void Straighten(int32_t slot);

    std::shared_ptr<NavMeshData> mesh; // the mesh the crowd was built for
    dtCrowd* crowd = nullptr;
    std::vector<NavMeshAgent*> members; // slot -> agent, null for a free slot
    size_t joined = 0;
    int32_t steppedFrame = -1;
};

} // namespace engine
