#pragma once

#include <cstdint>
#include <vector>

#include "data/records/RecordJson.h"

namespace game {

// The tower rewards, saved whole under "ZQ_ClimbTowerData".
struct ClimbTowerState {
    int32_t currentTurn = 1;
    std::vector<bool> canAwardState;

    // A new record: one unclaimed entry per tower floor (`GameConst.TowerMaxLevel`).
    void InitState(int32_t towerMaxLevel) {
        canAwardState.assign(towerMaxLevel > 0 ? towerMaxLevel : 0, false);
    }
    bool operator==(const ClimbTowerState&) const = default;
};

inline void to_json(nlohmann::json& json, const ClimbTowerState& state) {
    json = {{"currentTurn", state.currentTurn}, {"canAwardState", records::ToJsonValue(state.canAwardState)}};
}
inline void from_json(const nlohmann::json& json, ClimbTowerState& state) {
    records::ExpectObject(json, "ClimbTowerState");
    records::ReadField(json, "currentTurn", state.currentTurn);
    records::ReadField(json, "canAwardState", state.canAwardState);
}

} // namespace game
