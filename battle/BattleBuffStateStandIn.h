#pragma once

#include "data/config/BattleBuffDefine.h"
#include "data/enums/BattleBuffPropertyType.h"

#include <cstdint>
#include <vector>

namespace game {

// Stand-in for the tower's battle buff record until progression lands (issue for subsystem 9):
// it holds the buffs added in order and sums a property over them. It draws no buffs for a
// floor (`InitBuff` keeps it empty) and no floor is a debuff floor.
class BattleBuffStateStandIn {
public:
    std::vector<BattleBuffDefine> buffs;
    std::vector<int32_t> DebuffList;

    void InitBuff(int32_t floor) {
        (void)floor;
        buffs.clear();
        DebuffList.clear();
    }
    bool IsDebuffFloor() const { return false; }
    void AddBuff(const BattleBuffDefine& buff) { buffs.push_back(buff); }
    // The parameters of the held buffs of `type` summed (a debuff's negative), divided by 100.
    float GetBuffProtecty(BattleBuffPropertyType type) const;
};

} // namespace game
