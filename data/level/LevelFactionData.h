#pragma once

#include <cstdint>

#include "data/enums/FactionType.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// One row of a mode's damage table: which sides a faction may damage.
struct LevelFactionData {
    FactionType faction = FactionType::T;
    int32_t damageTargets = 0;   // AIDamageTarget bit mask (the player is 4)
    bool allowAddPlayer = false; // the player may be added to the mask
    bool fouceAddPlayer = false; // the player is always added

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&LevelFactionData::faction>("faction"),
                          engine::Field<&LevelFactionData::damageTargets>("damageTargets"),
                          engine::Field<&LevelFactionData::allowAddPlayer>("allowAddPlayer"),
                          engine::Field<&LevelFactionData::fouceAddPlayer>("fouceAddPlayer")};
    }
};

} // namespace game
