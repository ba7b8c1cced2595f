#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "data/enums/PlayerAttributeType.h"
#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The bought level of each player talent, saved whole under "ZQ_PlayerBaseAttribute".
// The bonus and price rules over the attribute tables come with the attribute screen.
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

    // A stored record keeps exactly the attributes it holds (a missing one reads as level 0).
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PlayerBaseAttribute::attributesData>("attributesData")};
    }
};

} // namespace game
