#pragma once

#include <cstdint>

#include "platform/engine/math/Vector3.h"

namespace game {

class ObjectReader;

// One waypoint of a scripted ride (the helicopter).
struct CustomWaypointData {
    engine::Vector3 position;
    engine::Vector3 eulerAngle;
    bool isBattlePoint = false;
    int32_t battleRoundID = 0;
    bool isRotateTo = false;
};

void ReadJson(ObjectReader& in, CustomWaypointData& record);

} // namespace game
