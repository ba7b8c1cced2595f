#pragma once

#include <cstdint>

#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// One waypoint of a waypoint area, in patrol order.
struct WaypointItemData {
    engine::Vector3 position;
    engine::Vector3 rotate;           // authored marker angles; not used at run time
    engine::Vector3 forwardDirection; // where a staying body turns to (with rotateTo)
    float timeToStay = 0.0f;          // seconds a body waits here
    int32_t maxVisitors = 0;          // bodies that may stand on it at once
    bool isValid = false;
    float areaRadius = 0.0f; // within this radius a body counts as on the waypoint
    bool rotateTo = false;
    bool triggerCrouch = false;
    bool triggerJump = false;
    bool triggerRoll = false;

    bool operator==(const WaypointItemData&) const = default;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&WaypointItemData::position>("position"),
                          engine::Field<&WaypointItemData::rotate>("rotate"),
                          engine::Field<&WaypointItemData::forwardDirection>("forwardDirection"),
                          engine::Field<&WaypointItemData::timeToStay>("timeToStay"),
                          engine::Field<&WaypointItemData::maxVisitors>("maxVisitors"),
                          engine::Field<&WaypointItemData::isValid>("isValid"),
                          engine::Field<&WaypointItemData::areaRadius>("areaRadius"),
                          engine::Field<&WaypointItemData::rotateTo>("rotateTo"),
                          engine::Field<&WaypointItemData::triggerCrouch>("triggerCrouch"),
                          engine::Field<&WaypointItemData::triggerJump>("triggerJump"),
                          engine::Field<&WaypointItemData::triggerRoll>("triggerRoll")};
    }
};

} // namespace game
