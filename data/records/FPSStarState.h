#pragma once

#include <algorithm>
#include <cstdint>

#include "data/records/RecordJson.h"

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
};

inline void to_json(nlohmann::json& json, const FPSStarState& state) {
    json = {{"starCount", state.starCount}, {"isCrown", state.isCrown}};
}
inline void from_json(const nlohmann::json& json, FPSStarState& state) {
    records::ExpectObject(json, "FPSStarState");
    records::ReadField(json, "starCount", state.starCount);
    records::ReadField(json, "isCrown", state.isCrown);
}

} // namespace game
