#pragma once

#include <cstdint>
#include <vector>

#include "data/records/RecordJson.h"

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
};

inline void to_json(nlohmann::json& json, const NewStarRewardState& state) {
    json = {{"CurrentStarCount", state.CurrentStarCount},
            {"freeAwardState", records::ToJsonValue(state.freeAwardState)},
            {"adAwardState", records::ToJsonValue(state.adAwardState)},
            {"currentUnLock", records::ToJsonValue(state.currentUnLock)}};
}
inline void from_json(const nlohmann::json& json, NewStarRewardState& state) {
    records::ExpectObject(json, "NewStarRewardState");
    records::ReadField(json, "CurrentStarCount", state.CurrentStarCount);
    records::ReadField(json, "freeAwardState", state.freeAwardState);
    records::ReadField(json, "adAwardState", state.adAwardState);
    records::ReadField(json, "currentUnLock", state.currentUnLock);
}

} // namespace game
