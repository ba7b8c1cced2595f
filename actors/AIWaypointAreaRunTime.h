#pragma once

#include "data/level/AIWayPoint.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace game {

// One waypoint of a level at run time: the authored numbers and who stands on it now.
struct RuntimeWaypoint {
    engine::Vector3 position;
    engine::Vector3 forwardDirection;
    float timeToStay = 0.0f;
    int32_t maxVisitors = 0;
    bool isValid = false;
    float areaRadius = 0.0f;
    bool rotateTo = false;
    bool triggerCrouch = false;
    bool triggerJump = false;
    bool triggerRoll = false;
    std::vector<int32_t> visitors; // instance ids of the bodies on it
};

// A level's patrol area at run time, built from its waypoint record when the level is built.
struct AIWaypointAreaRunTime {
    AIWayPoint waypoint = AIWayPoint::None;
    std::vector<RuntimeWaypoint> waypoints;
};

} // namespace game
