/*
 * Turns a waypoint bit mask from level data into one waypoint id. Two mask values are handled
 * first: 0 gives no waypoint and -1 a random one; otherwise the ids whose bits are set are
 * gathered and one is drawn.
 */
#include "data/level/LevelWaypointData.h"

#include "platform/engine/math/Random.h"
#include "platform/engine/system/Assert.h"

namespace game {

AIWayPoint LevelWaypointData::RandomWaypoint() {
    const int32_t names = static_cast<int32_t>(EnumCount<AIWayPoint>());
    // The draw excludes its upper bound, so adding 1 skips `None` at 0 and still reaches the last
    // id.
    return static_cast<AIWayPoint>(engine::Random::Range(0, names - 1) + 1);
}

AIWayPoint LevelWaypointData::GetWaypoint(int32_t mask) {
    if (mask == 0) {
        return AIWayPoint::None;
    }
    if (mask == -1) {
        return RandomWaypoint();
    }
    std::vector<AIWayPoint> ids;
    // Mask 6 has bits 1 and 2 set, so ids 1 and 2 are collected and one of them is drawn.
    for (AIWayPoint id : EnumValues<AIWayPoint>()) {
        if (IsInMask(id, mask)) {
            ids.push_back(id);
        }
    }
    FPS_ASSERT(!ids.empty(), "a waypoint mask sets the bit of at least one waypoint id");
    if (ids.size() == 1) {
        return ids.front();
    }
    return ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int32_t>(ids.size())))];
}

bool LevelWaypointData::IsInMask(AIWayPoint id, int32_t mask) {
    const uint32_t bit = static_cast<uint32_t>(static_cast<int32_t>(id)) % 32u;
    return (static_cast<uint32_t>(mask) >> bit & 1u) != 0;
}

} // namespace game
