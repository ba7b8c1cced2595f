#pragma once

#include <cstdint>
#include <map>

#include "data/enums/PlayerAttributeType.h"
#include "data/records/RecordJson.h"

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
};

inline void to_json(nlohmann::json& json, const PlayerBaseAttribute& state) {
    json = {{"attributesData", records::ToJsonValue(state.attributesData)}};
}
// A stored record keeps exactly the attributes it holds (a missing one reads as level 0).
inline void from_json(const nlohmann::json& json, PlayerBaseAttribute& state) {
    records::ExpectObject(json, "PlayerBaseAttribute");
    records::ReadField(json, "attributesData", state.attributesData);
}

} // namespace game
