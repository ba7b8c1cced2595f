#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "data/config/StoreRewardDefine.h"
#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// Store rewards claimed today, by `StoreReward` row ID; saved whole under "ZQ_StoreRewardData"
// by its own writer only.
struct StoreRewardData {
    std::map<int32_t, int32_t> rewardState;

    // Adds every row missing from the record with 0 claims (new rows of a newer table).
    template <typename Rows> void InitData(const Rows& storeRewardRows) {
        for (const StoreRewardDefine& row : storeRewardRows) {
            rewardState.try_emplace(row.ID, 0);
        }
    }
    template <typename Rows> void UpdateData(const Rows& storeRewardRows) { InitData(storeRewardRows); }
    // A new day: every row back to 0 claims.
    template <typename Rows> void ClearData(const Rows& storeRewardRows) {
        rewardState.clear();
        InitData(storeRewardRows);
    }
    // Claims today; 0 for an id the record lacks.
    int32_t GetRewardState(int32_t id) const {
        const auto found = rewardState.find(id);
        return found == rewardState.end() ? 0 : found->second;
    }
    // One more claim of a row the record holds; other ids are never counted.
    void AddRewardState(int32_t id) {
        if (auto found = rewardState.find(id); found != rewardState.end()) {
            ++found->second;
        }
    }
    bool operator==(const StoreRewardData&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&StoreRewardData::rewardState>("rewardState")};
    }
};

} // namespace game
