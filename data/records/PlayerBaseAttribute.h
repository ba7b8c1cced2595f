#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <tuple>

#include "data/enums/PlayerAttributeType.h"
#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

class Config;

// The bought level of each player talent, saved whole under "ZQ_PlayerBaseAttribute", with the
// rules that turn levels into bonuses and prices over the `PlayerAttribute` and
// `PlayerAttributeLevel` tables: level L is worth the bonuses of level rows 1..L, and buying
// level L + 1 costs element 1 of row L + 1 (at the maximum the last row is read again). The
// static rules read the run's tables (GlobalData) unless handed a table set.
struct PlayerBaseAttribute {
    std::map<PlayerAttributeType, int32_t> attributesData;

    // A new record holds every attribute but `None` at level 0.
    PlayerBaseAttribute() { ResetData(); }
    void ResetData() {
        attributesData.clear();
        for (PlayerAttributeType type : EnumValues<PlayerAttributeType>()) {
            if (type != PlayerAttributeType::None) {
                attributesData[type] = 0;
            }
        }
    }
    // The saved level; 0 for an attribute the record lacks.
    int32_t GetData(PlayerAttributeType type) const {
        auto found = attributesData.find(type);
        return found == attributesData.end() ? 0 : found->second;
    }
    bool operator==(const PlayerBaseAttribute&) const = default;

    // rules
    // The level row's list for `type` ({bonus fraction, gold price}) at the level after `level`,
    // capped at the type's maximum; empty for a type outside 1..4 or without rows.
    static std::span<const float> GetAttributesData(int32_t level, int32_t type,
                                                    const Config* tables = nullptr);
    // The bonuses of levels 1..level summed (unrounded).
    static float GetTotal(int32_t level, int32_t type, const Config* tables = nullptr);
    // "+N%" of the total taken to the hundredth, then to a whole percent (halves to even).
    static std::string GetAttributesValue(int32_t level, int32_t type, const Config* tables = nullptr);
    // "+N%" of the next level's bonus (halves to even).
    static std::string GetAddedValue(int32_t level, int32_t type, const Config* tables = nullptr);
    // The saved level's total to the nearest hundredth (halves to even); 0 without a saved
    // game or tables.
    static float GetPlayerAttributeTotalValue(PlayerAttributeType type);
    // The type's highest level (0 without its row).
    static int32_t GetMaxLevel(int32_t type, const Config* tables = nullptr);

    // A stored record keeps exactly the attributes it holds (a missing one reads as level 0).
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PlayerBaseAttribute::attributesData>("attributesData")};
    }
};

} // namespace game
