#pragma once

#include <cstdint>

#include "data/level/AISingleBaseData.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// One AI spawn entry of a level or of an arena side.
struct AISingleTData {
    AISingleBaseData mouldData;
    int32_t weight = 1;        // weight in weighted spawning
    int32_t sortIndex = -1;    // place in sorted spawning
    int32_t triggerRound = -1; // mission round in which the entry spawns; -1 none
    int32_t area = 0;          // AISpecialAreaType mask of the spawn area
    int32_t waypoint = 0;      // AIWayPoint mask of the patrol area
    int32_t specialArea = 0;   // AISpecialAreaType mask of the custom start point

    bool operator==(const AISingleTData&) const = default;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&AISingleTData::mouldData>("mouldData"),
                          engine::Field<&AISingleTData::weight>("weight"),
                          engine::Field<&AISingleTData::sortIndex>("sortIndex"),
                          engine::Field<&AISingleTData::triggerRound>("triggerRound"),
                          engine::Field<&AISingleTData::area>("area"),
                          engine::Field<&AISingleTData::waypoint>("waypoint"),
                          engine::Field<&AISingleTData::specialArea>("specialArea")};
    }
};

} // namespace game
