#pragma once

#include "data/level/AIWayPoint.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace game {

// A point bodies visit: how long they stay, how many may stand on it at once and who does now.
// Visitors are body instance ids.
struct RuntimePoint {
    float timeToStay = 0.0f; // seconds
    int32_t maxVisitors = 1;
    bool isValid = true;
    std::vector<int32_t> visitors;
    float areaRadius = 1.0f; // metres within which a body counts as on the point
    engine::Vector3 position;
    engine::Vector3 forwardDir;

    // Adds the body unless it is already there.
    void Enter(int32_t body);
    void Exit(int32_t body);
    bool IsOnWay(int32_t body) const;
    // Already a visitor, or the point is valid and not full.
    bool CanEnter(int32_t body) const;
};

// A waypoint of a patrol area: a point with what leaving or staying on it does to the body.
struct RuntimeWaypoint : RuntimePoint {
    bool rotateTo = false;      // while staying, turn to forwardDir instead of only stopping
    bool triggerCrouch = false; // crouch while staying, stand when leaving
    bool triggerJump = false;   // leaving opens the body's jump trigger
    bool triggerRoll = false;   // leaving opens the body's roll trigger
};

// A level's patrol area at run time: its waypoints in patrol order.
struct RuntimeWaypointArea {
    std::vector<RuntimeWaypoint> waypoints;

    // The valid waypoints in list order (reversed when asked), into `into` (cleared first).
    void GetValidPoints(bool reverse, std::vector<RuntimeWaypoint*>& into);
};

// A patrol area with the id of the waypoint record it was built from; the level runtime builds
// one per record at battle start and keeps them for the battle.
struct AIWaypointAreaRunTime {
    AIWayPoint waypoint = AIWayPoint::WayPoint01;
    RuntimeWaypointArea waypointArea;

    AIWaypointAreaRunTime() = default;
    AIWaypointAreaRunTime(RuntimeWaypointArea area, AIWayPoint id)
        : waypoint(id), waypointArea(std::move(area)) {}
};

} // namespace game
