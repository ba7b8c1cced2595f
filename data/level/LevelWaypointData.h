#pragma once

#include <cstdint>
#include <vector>

#include "data/level/AIWayPoint.h"
#include "data/level/WaypointItemData.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// One waypoint area of a level: its id and its waypoints in patrol order.
struct LevelWaypointData {
    AIWayPoint waypoint = AIWayPoint::None;
    std::vector<WaypointItemData> waypoints;

    // A uniformly drawn id from `WayPoint01` to `WayPoint020`.
    static AIWayPoint RandomWaypoint();
    // 0: `None`; -1: a random id; else one of the ids whose bit is set (`None` for bit 0),
    // drawn when several are. A mask without a valid id bit is a caller error (asserted).
    static AIWayPoint GetWaypoint(int32_t mask);
    // Whether bit (id mod 32) of mask is set.
    static bool IsInMask(AIWayPoint id, int32_t mask);

    bool operator==(const LevelWaypointData&) const = default;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&LevelWaypointData::waypoint>("waypoint"),
                          engine::Field<&LevelWaypointData::waypoints>("waypoints")};
    }
};

} // namespace game
