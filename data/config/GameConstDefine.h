/*
 * Describes the row of game-wide constants, from kill and star rewards to task counts and tower
 * limits, together with its column list. The fields are all 32-bit integers starting at zero, and
 * Columns() binds each to a column by name and position.
 */
#pragma once

#include "data/config/ConfigColumn.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 0, `GameConst`: the game constants; the boot keeps the first row in file order.
// Fields are the columns in column order (the column index is the tag index).
struct GameConstDefine {
    int32_t ID = 0;
    int32_t KillReward = 0;
    int32_t HeadshotReward = 0;
    // The column list repeats this spelling in a separate string literal, so renaming the field
    // alone leaves the column's name as it was.
    int32_t Star1Rewrad = 0;
    int32_t Star2Rewrad = 0;
    int32_t Star3Rewrad = 0;
    int32_t CrownReward = 0;
    int32_t PVPRewardBase = 0;
    int32_t PVPKillReward = 0;
    int32_t PVPDeadthReward = 0;
    int32_t DailyTaskNum = 0;
    int32_t WeeklyTaskNum = 0;
    int32_t TowerUpdateTime = 0;
    int32_t TowerMaxLevel = 0;

    static constexpr std::string_view tableName = "GameConst";
    static constexpr int32_t tableIndex = 0;
    static const std::vector<ConfigColumn<GameConstDefine>>& Columns();
};

// Being inline, this definition can sit in a header included by many sources, and they all share
// the one list inside it.
inline const std::vector<ConfigColumn<GameConstDefine>>& GameConstDefine::Columns() {
    // Fourteen entries, indices 0 to 13; for example, CrownReward is 6 and TowerMaxLevel is 13.
    static const std::vector<ConfigColumn<GameConstDefine>> columns{
        MakeConfigColumn<&GameConstDefine::ID>("ID"),
        MakeConfigColumn<&GameConstDefine::KillReward>("KillReward"),
        MakeConfigColumn<&GameConstDefine::HeadshotReward>("HeadshotReward"),
        MakeConfigColumn<&GameConstDefine::Star1Rewrad>("Star1Rewrad"),
        MakeConfigColumn<&GameConstDefine::Star2Rewrad>("Star2Rewrad"),
        MakeConfigColumn<&GameConstDefine::Star3Rewrad>("Star3Rewrad"),
        MakeConfigColumn<&GameConstDefine::CrownReward>("CrownReward"),
        MakeConfigColumn<&GameConstDefine::PVPRewardBase>("PVPRewardBase"),
        MakeConfigColumn<&GameConstDefine::PVPKillReward>("PVPKillReward"),
        MakeConfigColumn<&GameConstDefine::PVPDeadthReward>("PVPDeadthReward"),
        MakeConfigColumn<&GameConstDefine::DailyTaskNum>("DailyTaskNum"),
        MakeConfigColumn<&GameConstDefine::WeeklyTaskNum>("WeeklyTaskNum"),
        MakeConfigColumn<&GameConstDefine::TowerUpdateTime>("TowerUpdateTime"),
        MakeConfigColumn<&GameConstDefine::TowerMaxLevel>("TowerMaxLevel"),
    };
    return columns;
}

} // namespace game
