#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The military rank rewards, saved whole under "ZQ_MilitaryRankAwardData". Keys are
// `MilitaryRank` row indices (0 for the first row, rank k + 1); values 0 locked, 1 claimable,
// -1 claimed. A value only moves 0 -> 1 (kills) -> -1 (claim); the first row, the starting
// rank, never becomes claimable. Nothing here saves.
struct MilitaryRankAwardState {
    static constexpr int32_t Locked = 0;
    static constexpr int32_t Claimable = 1;
    static constexpr int32_t Claimed = -1;

    std::map<int32_t, int32_t> awardState;
    int32_t previousLevel = 1; // the rank at the last update

    // every row index 0 .. rowCount - 1 locked
    void InitState(int32_t rowCount);
    // row indices the record lacks are added locked
    void CheckDataUpdate(int32_t rowCount);
    // `rank` is the rank of the saved kill total: the rows passed since the last update open.
    void OnKillCountAdd(int32_t rank);
    // Marks a claimable row claimed; answers whether it was claimable.
    bool ReveiveAward(int32_t level);
    bool CanReceiveAward() const;
    int32_t GetState(int32_t level) const;

    bool operator==(const MilitaryRankAwardState&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&MilitaryRankAwardState::awardState>("awardState"),
                          engine::Field<&MilitaryRankAwardState::previousLevel>("previousLevel")};
    }
};

} // namespace game
