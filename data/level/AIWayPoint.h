#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Waypoint areas of a level. A waypoint mask holds bit n for the area of value n; mask 0
// means no waypoint area and -1 any. The two-digit ids keep the leading 0 ("WayPoint010").
// Values are stored in level content: never renumber.
enum class AIWayPoint : int32_t {
    None = 0,
    WayPoint01 = 1,
    WayPoint02 = 2,
    WayPoint03 = 3,
    WayPoint04 = 4,
    WayPoint05 = 5,
    WayPoint06 = 6,
    WayPoint07 = 7,
    WayPoint08 = 8,
    WayPoint09 = 9,
    WayPoint010 = 10,
    WayPoint011 = 11,
    WayPoint012 = 12,
    WayPoint013 = 13,
    WayPoint014 = 14,
    WayPoint015 = 15,
    WayPoint016 = 16,
    WayPoint017 = 17,
    WayPoint018 = 18,
    WayPoint019 = 19,
    WayPoint020 = 20,
};

template <> struct EnumTraits<AIWayPoint> {
    static constexpr std::array<EnumEntry<AIWayPoint>, 21> entries{{
        {AIWayPoint::None, "None"},
        {AIWayPoint::WayPoint01, "WayPoint01"},
        {AIWayPoint::WayPoint02, "WayPoint02"},
        {AIWayPoint::WayPoint03, "WayPoint03"},
        {AIWayPoint::WayPoint04, "WayPoint04"},
        {AIWayPoint::WayPoint05, "WayPoint05"},
        {AIWayPoint::WayPoint06, "WayPoint06"},
        {AIWayPoint::WayPoint07, "WayPoint07"},
        {AIWayPoint::WayPoint08, "WayPoint08"},
        {AIWayPoint::WayPoint09, "WayPoint09"},
        {AIWayPoint::WayPoint010, "WayPoint010"},
        {AIWayPoint::WayPoint011, "WayPoint011"},
        {AIWayPoint::WayPoint012, "WayPoint012"},
        {AIWayPoint::WayPoint013, "WayPoint013"},
        {AIWayPoint::WayPoint014, "WayPoint014"},
        {AIWayPoint::WayPoint015, "WayPoint015"},
        {AIWayPoint::WayPoint016, "WayPoint016"},
        {AIWayPoint::WayPoint017, "WayPoint017"},
        {AIWayPoint::WayPoint018, "WayPoint018"},
        {AIWayPoint::WayPoint019, "WayPoint019"},
        {AIWayPoint::WayPoint020, "WayPoint020"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<AIWayPoint>::entries),
              "AIWayPoint: values must ascend, names be unique");

} // namespace game
