/*
 * Holds one stop of a ride as plain values without behaviour, and lists them by key for generic
 * code.
 */
#pragma once

#include <cstdint>

#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// One waypoint of a scripted ride (the helicopter).
struct CustomWaypointData {
    engine::Vector3 position;
    engine::Vector3 eulerAngle;
    bool isBattlePoint = false;
    // Defaults to 0, unlike the round fields of spawn entries and obstacles, where -1 stands for
    // none.
    int32_t battleRoundID = 0;
    bool isRotateTo = false;

    // The record's fields in document order.
    static constexpr auto Fields() {
        // These keys match ReadJson for this record in LevelRecordsJson.cpp; a new authored member
        // needs an entry in both.
        return std::tuple{engine::Field<&CustomWaypointData::position>("position"),
                          engine::Field<&CustomWaypointData::eulerAngle>("eulerAngle"),
                          engine::Field<&CustomWaypointData::isBattlePoint>("isBattlePoint"),
                          engine::Field<&CustomWaypointData::battleRoundID>("battleRoundID"),
                          engine::Field<&CustomWaypointData::isRotateTo>("isRotateTo")};
    }
};

} // namespace game
