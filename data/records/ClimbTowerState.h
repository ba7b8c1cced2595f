#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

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

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&ClimbTowerState::currentTurn>("currentTurn"),
                          engine::Field<&ClimbTowerState::canAwardState>("canAwardState")};
    }
};

} // namespace game
