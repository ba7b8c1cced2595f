/*
 * Keeps two separate advertisement counters that start at 0 and grow by one per call; nothing here
 * writes them to the store.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// Advertisement counters kept for analytics, saved whole under "ZQ_UserActionState".
struct UserActionState {
    int32_t interAdCount = 0;
    int32_t rewardAdCount = 0;

    void AddInterAdCount() { ++interAdCount; }
    void AddRewardAdCount() { ++rewardAdCount; }
    // Derived on each call rather than stored, so it cannot drift from the two counters.
    int32_t GetAdTotal() const { return interAdCount + rewardAdCount; }
    bool operator==(const UserActionState&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&UserActionState::interAdCount>("interAdCount"),
                          engine::Field<&UserActionState::rewardAdCount>("rewardAdCount")};
    }
};

} // namespace game
