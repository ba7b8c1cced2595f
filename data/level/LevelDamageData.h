#pragma once

#include <cstdint>
#include <vector>

#include "data/enums/LevelType.h"
#include "data/level/LevelFactionData.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// A mode's damage table, held by the arena data asset.
struct LevelDamageData {
    // The mask for a faction that has no row: the player only.
    static constexpr int32_t PlayerOnlyMask = 4;

    LevelType mode = LevelType::Mission;
    std::vector<LevelFactionData> factions;

    // The first row of the faction: its targets, plus the player bit when the row forces it
    // or when addPlayer is asked and the row allows it; no row: the player only.
    int32_t GetDamageTarget(FactionType faction, bool addPlayer) const;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&LevelDamageData::mode>("mode"),
                          engine::Field<&LevelDamageData::factions>("factions")};
    }
};

} // namespace game
