#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

class LocalData;

// The levels at which the rating prompt was shown, saved whole under "ZQ_RateAppState".
struct RateAppState {
    std::map<int32_t, bool> rateState;

    bool CheckIsRate(int32_t level) const {
        auto found = rateState.find(level);
        return found != rateState.end() && found->second;
    }
    void SetRate(int32_t level) { rateState[level] = true; }

    // The saved game whose record the two statics below use (the boot hands it down; null: none).
    static void UseSavedGame(LocalData* saved);
    // On the record of that saved game.
    static bool IsRateLevel(int32_t level);
    // Marks the level and writes the record at once (also when it was marked already).
    static void RateLevel(int32_t level);

    bool operator==(const RateAppState&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&RateAppState::rateState>("rateState")};
    }
};

} // namespace game
