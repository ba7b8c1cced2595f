#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/assets/LevelItem.h"
#include "data/assets/LevelSingleData.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Object.h"

namespace game {

// The campaign levels and tower floors data asset (a control-group copy exists for the A/B
// test). Loaded once, read-only: every battle gets its own deep copy of a level.
class LevelInfo : public engine::Object {
public:
    static constexpr std::string_view DocumentType = "LevelInfo";
    LevelInfo() : Object("LevelInfo") {}

    int32_t levelMax = 0;              // number of campaign levels
    std::vector<LevelItem> items;      // campaign level n at index n - 1
    int32_t SkyscraperLevelMax = 0;    // number of tower floors
    std::vector<LevelItem> floorItems; // tower floor n at index n - 1

    // A clamped deep copy of campaign level `level`; a level outside the list gives level 1.
    // An empty list throws DataAssetError.
    LevelSingleData GetLevelData(int32_t level) const;
    // The same over the tower floors.
    LevelSingleData GetFloorData(int32_t floor) const;

    // A deep copy, not clamped (the arena modes copy their map's level with it). Every list
    // is rebuilt from new records; the combat points of the copy are reset for the battle.
    static LevelSingleData CopyData(const LevelSingleData& source);
    static AISingleBaseData CopyAIData(const AISingleBaseData& source);
    static std::vector<TrapAnimatorData> CopyTrapAnimatorData(const std::vector<TrapAnimatorData>& source);
    static std::vector<TrapTransformData> CopyTrapTransformData(const std::vector<TrapTransformData>& source);

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&LevelInfo::levelMax>("levelMax"),
                          engine::Field<&LevelInfo::items>("items"),
                          engine::Field<&LevelInfo::SkyscraperLevelMax>("SkyscraperLevelMax"),
                          engine::Field<&LevelInfo::floorItems>("floorItems")};
    }
};

} // namespace game
