#pragma once

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The stars of one campaign level, saved per level in "ZQ_LevelStarState".
struct FPSStarState {
    static constexpr int32_t MaxStars = 3;

    int32_t starCount = 0; // 0 .. MaxStars
    bool isCrown = false;

    // Keeps the best star count; the crown, once won, stays.
    void SetState(int32_t count, bool crown) {
        starCount = std::max(starCount, count);
        isCrown = isCrown || crown;
    }
    bool operator==(const FPSStarState&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&FPSStarState::starCount>("starCount"),
                          engine::Field<&FPSStarState::isCrown>("isCrown")};
    }
};

} // namespace game
