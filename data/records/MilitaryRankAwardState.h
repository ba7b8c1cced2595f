#pragma once

#include <cstdint>
#include <map>

#include "data/records/RecordJson.h"

namespace game {

// The military rank rewards, saved whole under "ZQ_MilitaryRankAwardData". Keys are
// `MilitaryRank` row indices (0 for the first row); values 0 locked, 1 claimable, -1 claimed.
// The rank bookkeeping comes with the rank subsystem.
struct MilitaryRankAwardState {
    std::map<int32_t, int32_t> awardState;
    int32_t previousLevel = 1; // the rank at the last update
    bool operator==(const MilitaryRankAwardState&) const = default;
};

inline void to_json(nlohmann::json& json, const MilitaryRankAwardState& state) {
    json = {{"awardState", records::ToJsonValue(state.awardState)}, {"previousLevel", state.previousLevel}};
}
inline void from_json(const nlohmann::json& json, MilitaryRankAwardState& state) {
    records::ExpectObject(json, "MilitaryRankAwardState");
    records::ReadField(json, "awardState", state.awardState);
    records::ReadField(json, "previousLevel", state.previousLevel);
}

} // namespace game
