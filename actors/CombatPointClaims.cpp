/*
 * Hands out the level's combat points so that a point has at most one visitor and a visitor at
 * most one point. Both VisitCombatPoints overloads lead to Visit, which drops the visitor's old
 * claim, filters the points, chooses one and records the new claim. Claims store ids, and Claimed
 * turns an id back into the point.
 */
#include "actors/CombatPointClaims.h"

#include <algorithm>

#include "core/framework/utils/Utils.h"
#include "platform/engine/math/Random.h"

namespace game {

std::vector<CombatPointClaims::Claim>::iterator CombatPointClaims::ClaimOf(int32_t visitorID) {
    return std::find_if(claims.begin(), claims.end(),
                        [visitorID](const Claim& claim) { return claim.visitorID == visitorID; });
}

void CombatPointClaims::ReleaseCombatPoint(int32_t visitorID) {
    auto found = ClaimOf(visitorID);
    // The last claim overwrites the removed one, which avoids shifting the rest; the order of
    // claims carries no meaning.
    if (found != claims.end()) {
        *found = claims.back();
        claims.pop_back();
    }
}

bool CombatPointClaims::IsClaimed(int32_t pointID) const {
    return std::any_of(claims.begin(), claims.end(),
                       [pointID](const Claim& claim) { return claim.pointID == pointID; });
}

// Null when the visitor has no claim or no point has the claimed id. The result points into
// points, so changes reach the shared record.
LevelCombatPointData* CombatPointClaims::Claimed(int32_t visitorID) {
    auto found = ClaimOf(visitorID);
    if (found == claims.end()) {
        return nullptr;
    }
    for (LevelCombatPointData& point : points) {
        if (point.pointID == found->pointID) {
            return &point;
        }
    }
    return nullptr;
}

LevelCombatPointData* CombatPointClaims::Visit(AICombatPointType type, int32_t visitorID,
                                               const engine::Vector3& visitorPos,
                                               const engine::Vector3* targetPos, bool randomFind,
                                               float maxFindDis, int32_t excludePointID) {
    // Released before the search, so the visitor's own old point is free to be chosen again unless
    // excludePointID rules it out. If the search finds nothing, the visitor ends up with no claim.
    ReleaseCombatPoint(visitorID);
    candidates.clear();
    for (LevelCombatPointData& point : points) {
        // The type must match exactly; None is not a wildcard here. A negative excludePointID
        // excludes nothing.
        if (point.pointType != type || IsClaimed(point.pointID) ||
            (excludePointID >= 0 && point.pointID == excludePointID)) {
            continue;
        }
        // Tested from the point towards the target with the point's own angles, field of view and
        // distance; a null target skips the test.
        if (targetPos != nullptr && !Utils::InFOVAngle(*targetPos, point.position, point.eulerAngles,
                                                       point.checkFOV, 1.0f, point.checkDistance)) {
            continue;
        }
        // Zero or less means no limit. The limit itself is excluded: with 10, a point 10 away is
        // skipped.
        if (maxFindDis > 0.0f && engine::Vector3::Distance(point.position, visitorPos) >= maxFindDis) {
            continue;
        }
        candidates.push_back(&point);
        // Without random choice the first match in list order wins, not the nearest, so the search
        // can stop.
        if (!randomFind) {
            break;
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    // The upper bound of the integer range is exclusive: three candidates give index 0, 1 or 2.
    // The empty case has already returned.
    LevelCombatPointData* chosen = randomFind ? candidates[static_cast<size_t>(engine::Random::Range(
                                                    0, static_cast<int32_t>(candidates.size())))]
                                              : candidates.front();
    chosen->ClampData();
    claims.push_back({visitorID, chosen->pointID}); // the visitor's old claim went above
    return chosen;
}

LevelCombatPointData* CombatPointClaims::VisitCombatPoints(AICombatPointType type, int32_t visitorID,
                                                           const engine::Vector3& visitorPos, bool randomFind,
                                                           float maxFindDis, int32_t excludePointID) {
    return Visit(type, visitorID, visitorPos, nullptr, randomFind, maxFindDis, excludePointID);
}

LevelCombatPointData* CombatPointClaims::VisitCombatPoints(AICombatPointType type, int32_t visitorID,
                                                           const engine::Vector3& visitorPos,
                                                           const engine::Vector3& targetPos,
                                                           bool checkInRange, bool randomFind,
                                                           float maxFindDis, int32_t excludePointID) {
    // When checkInRange is false the target is dropped, and the search is the same as in the other
    // overload.
    return Visit(type, visitorID, visitorPos, checkInRange ? &targetPos : nullptr, randomFind, maxFindDis,
                 excludePointID);
}

} // namespace game
