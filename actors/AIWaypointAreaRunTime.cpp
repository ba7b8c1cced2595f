/*
 * Keeps the list of bodies on each point and picks the usable waypoints of an area. Enter does not
 * check capacity itself, so callers ask CanEnter first.
 */
#include "actors/AIWaypointAreaRunTime.h"

#include <algorithm>

namespace game {

void RuntimePoint::Enter(int32_t body) {
    if (!IsOnWay(body)) {
        visitors.push_back(body);
    }
}

void RuntimePoint::Exit(int32_t body) {
    auto found = std::find(visitors.begin(), visitors.end(), body);
    if (found != visitors.end()) {
        visitors.erase(found);
    }
}

bool RuntimePoint::IsOnWay(int32_t body) const {
    return std::find(visitors.begin(), visitors.end(), body) != visitors.end();
}

bool RuntimePoint::CanEnter(int32_t body) const {
    if (IsOnWay(body)) {
        return true;
    }
    // With maxVisitors 2, one visitor leaves room and two do not. A negative maximum never equals
    // the count, so it sets no limit.
    return isValid && static_cast<int32_t>(visitors.size()) != maxVisitors;
}

void RuntimeWaypointArea::GetValidPoints(bool reverse, std::vector<RuntimeWaypoint*>& into) {
    // The pointers lead into waypoints and go stale if that vector grows or is replaced.
    into.clear();
    for (RuntimeWaypoint& point : waypoints) {
        if (point.isValid) {
            into.push_back(&point);
        }
    }
    if (reverse) {
        std::reverse(into.begin(), into.end());
    }
}

} // namespace game
