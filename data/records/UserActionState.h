#pragma once

#include <cstdint>

#include "data/records/RecordJson.h"

namespace game {

// Advertisement counters kept for analytics, saved whole under "ZQ_UserActionState".
struct UserActionState {
    int32_t interAdCount = 0;
    int32_t rewardAdCount = 0;

    void AddInterAdCount() { ++interAdCount; }
    void AddRewardAdCount() { ++rewardAdCount; }
    int32_t GetAdTotal() const { return interAdCount + rewardAdCount; }
    bool operator==(const UserActionState&) const = default;
};

inline void to_json(nlohmann::json& json, const UserActionState& state) {
    json = {{"interAdCount", state.interAdCount}, {"rewardAdCount", state.rewardAdCount}};
}
inline void from_json(const nlohmann::json& json, UserActionState& state) {
    records::ExpectObject(json, "UserActionState");
    records::ReadField(json, "interAdCount", state.interAdCount);
    records::ReadField(json, "rewardAdCount", state.rewardAdCount);
}

} // namespace game
