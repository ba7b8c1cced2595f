#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The star-reward track: per tier, free and advertisement rewards claimed and the tier opened;
// saved whole under "ZQ_NewStarRewardState". The tier walk comes with the star-reward subsystem.
struct NewStarRewardState {
    int32_t CurrentStarCount = 0; // the star total the track was last measured with
    std::vector<bool> freeAwardState;
    std::vector<bool> adAwardState;
    std::vector<bool> currentUnLock;

    NewStarRewardState() = default;
    explicit NewStarRewardState(int32_t starCount) : CurrentStarCount(starCount) {}
    bool operator==(const NewStarRewardState&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&NewStarRewardState::CurrentStarCount>("CurrentStarCount"),
                          engine::Field<&NewStarRewardState::freeAwardState>("freeAwardState"),
                          engine::Field<&NewStarRewardState::adAwardState>("adAwardState"),
                          engine::Field<&NewStarRewardState::currentUnLock>("currentUnLock")};
    }
};

} // namespace game
