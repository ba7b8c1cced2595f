#include "data/assets/LevelInfo.h"

#include <string>

#include "data/assets/AssetJson.h"
#include "data/assets/DataAssetError.h"

namespace game {

namespace {

LevelSingleData ClampedCopy(const std::vector<LevelItem>& list, int32_t number, const char* listName) {
    if (list.empty()) {
        throw DataAssetError(std::string("LevelInfo.") + listName + " is empty: no level " +
                             std::to_string(number) + " and no first level to fall back to");
    }
    const int32_t index = number - 1;
    const bool inRange = index >= 0 && index < static_cast<int32_t>(list.size());
    LevelSingleData copy = LevelInfo::CopyData(list[inRange ? static_cast<std::size_t>(index) : 0].data);
    copy.ClampData();
    return copy;
}

} // namespace

LevelSingleData LevelInfo::GetLevelData(int32_t level) const {
    return ClampedCopy(items, level, "items");
}

LevelSingleData LevelInfo::GetFloorData(int32_t floor) const {
    return ClampedCopy(floorItems, floor, "floorItems");
}

// Every stored field of the level's field lists, each list rebuilt from new records; the working
// fields of areas (the point grid, the last point) start afresh. The waypoints keep their facing
// and the combat points their view distance and check rate: a copy without them would turn
// staying bodies to a zero direction and widen every point's view.
LevelSingleData LevelInfo::CopyData(const LevelSingleData& source) {
    LevelSingleData copy = engine::CopyFields(source);
    for (LevelCombatPointData& point : copy.combatPoint) {
        point.ClampData();
    }
    return copy;
}

AISingleBaseData LevelInfo::CopyAIData(const AISingleBaseData& source) {
    return engine::CopyFields(source);
}

std::vector<TrapAnimatorData> LevelInfo::CopyTrapAnimatorData(const std::vector<TrapAnimatorData>& source) {
    return engine::DeepCopy(source);
}

std::vector<TrapTransformData>
LevelInfo::CopyTrapTransformData(const std::vector<TrapTransformData>& source) {
    return engine::DeepCopy(source);
}

} // namespace game
