#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The military rank rewards, saved whole under "ZQ_MilitaryRankAwardData". Keys are
// `MilitaryRank` row indices (0 for the first row); values 0 locked, 1 claimable, -1 claimed.
// The rank bookkeeping comes with the rank subsystem.
struct MilitaryRankAwardState {
    std::map<int32_t, int32_t> awardState;
    int32_t previousLevel = 1; // the rank at the last update
    bool operator==(const MilitaryRankAwardState&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&MilitaryRankAwardState::awardState>("awardState"),
                          engine::Field<&MilitaryRankAwardState::previousLevel>("previousLevel")};
    }
};

} // namespace game
