#include "actors/CombatPointClaims.h"

#include "core/framework/utils/Utils.h"
#include "platform/engine/math/Random.h"

namespace game {

bool CombatPointClaims::IsClaimed(int32_t pointID) const {
    for (const auto& [visitor, point] : visits) {
        if (point == pointID) {
            return true;
        }
    }
    return false;
}

LevelCombatPointData* CombatPointClaims::Claimed(int32_t visitorID) {
    auto found = visits.find(visitorID);
    if (found == visits.end()) {
        return nullptr;
    }
    for (LevelCombatPointData& point : points) {
        if (point.pointID == found->second) {
            return &point;
        }
    }
    return nullptr;
}

LevelCombatPointData* CombatPointClaims::Visit(AICombatPointType type, int32_t visitorID,
                                               const engine::Vector3& visitorPos,
                                               const engine::Vector3* targetPos, bool randomFind,
                                               float maxFindDis, int32_t excludePointID) {
    ReleaseCombatPoint(visitorID);
    candidates.clear();
    for (LevelCombatPointData& point : points) {
        if (point.pointType != type || IsClaimed(point.pointID) ||
            (excludePointID >= 0 && point.pointID == excludePointID)) {
            continue;
        }
        if (targetPos != nullptr && !Utils::InFOVAngle(*targetPos, point.position, point.eulerAngles,
                                                       point.checkFOV, 1.0f, point.checkDistance)) {
            continue;
        }
        if (maxFindDis > 0.0f && engine::Vector3::Distance(point.position, visitorPos) >= maxFindDis) {
            continue;
        }
        candidates.push_back(&point);
        if (!randomFind) {
            break;
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    LevelCombatPointData* chosen = randomFind ? candidates[static_cast<size_t>(engine::Random::Range(
                                                    0, static_cast<int32_t>(candidates.size())))]
                                              : candidates.front();
    chosen->ClampData();
    visits[visitorID] = chosen->pointID;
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
    return Visit(type, visitorID, visitorPos, checkInRange ? &targetPos : nullptr, randomFind, maxFindDis,
                 excludePointID);
}

} // namespace game
