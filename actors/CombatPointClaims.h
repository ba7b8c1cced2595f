#pragma once

#include <cstdint>
#include <vector>

#include "data/level/LevelCombatPointData.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// The claim table of a battle's combat points: which body holds which point. A point belongs to
// one body at a time. Bodies are keyed by their instance id, never by their bot serial, so two
// bodies with one serial can neither share nor take each other's point. The level runtime owns
// the table beside the battle's copy of the level whose point list it claims from; both live
// for the battle.
class CombatPointClaims {
public:
    // Room for a claim on every point and for every point as a candidate: claiming allocates nothing.
    explicit CombatPointClaims(std::vector<LevelCombatPointData>& points) : points(points) {
        claims.reserve(points.size());
        candidates.reserve(points.size());
    }

    // Releases the visitor's point, then claims the first (or a random) free point of the type
    // within `maxFindDis` of the visitor (any distance when <= 0) other than `excludePointID`
    // (when >= 0), resetting it for its new holder. Null when none qualifies.
    LevelCombatPointData* VisitCombatPoints(AICombatPointType type, int32_t visitorID,
                                            const engine::Vector3& visitorPos, bool randomFind,
                                            float maxFindDis, int32_t excludePointID);
    // The same; with `checkInRange` a point must also see `targetPos` (its view test).
    LevelCombatPointData* VisitCombatPoints(AICombatPointType type, int32_t visitorID,
                                            const engine::Vector3& visitorPos,
                                            const engine::Vector3& targetPos, bool checkInRange,
                                            bool randomFind, float maxFindDis, int32_t excludePointID);
    void ReleaseCombatPoint(int32_t visitorID);
    void ReleaseAllCombatPoint() { claims.clear(); }
    // The point the visitor holds, or null.
    LevelCombatPointData* Claimed(int32_t visitorID);
    bool IsClaimed(int32_t pointID) const;

private:
    LevelCombatPointData* Visit(AICombatPointType type, int32_t visitorID, const engine::Vector3& visitorPos,
                                const engine::Vector3* targetPos, bool randomFind, float maxFindDis,
                                int32_t excludePointID);
    struct Claim {
        int32_t visitorID; // body instance id
        int32_t pointID;
    };
    std::vector<Claim>::iterator ClaimOf(int32_t visitorID);

    std::vector<LevelCombatPointData>& points;
    std::vector<Claim> claims;                     // one per holder, unordered; keeps its capacity
    std::vector<LevelCombatPointData*> candidates; // reused between claims
};

} // namespace game
