#pragma once

#include "data/config/ConfigColumn.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 1, `Levels`: one row per level number, ID from 1: score thresholds and the bots' health and
// damage scales. Fields are the columns in column order (the column index is the tag index).
struct LevelsDefine {
    int32_t ID = 0;
    int32_t Star1Headshot = 0;
    int32_t Star2Headshot = 0;
    int32_t Star3Headshot = 0;
    int32_t CrownHeadshot = 0;
    float HealthScale = 0.0f;
    float DamageScale = 0.0f;
    float TowerHealthScale = 0.0f;
    float TowerDamageScale = 0.0f;

    static constexpr std::string_view tableName = "Levels";
    static constexpr int32_t tableIndex = 1;
    static const std::vector<ConfigColumn<LevelsDefine>>& Columns();
};

inline const std::vector<ConfigColumn<LevelsDefine>>& LevelsDefine::Columns() {
    static const std::vector<ConfigColumn<LevelsDefine>> columns{
        MakeConfigColumn<&LevelsDefine::ID>("ID"),
        MakeConfigColumn<&LevelsDefine::Star1Headshot>("Star1Headshot"),
        MakeConfigColumn<&LevelsDefine::Star2Headshot>("Star2Headshot"),
        MakeConfigColumn<&LevelsDefine::Star3Headshot>("Star3Headshot"),
        MakeConfigColumn<&LevelsDefine::CrownHeadshot>("CrownHeadshot"),
        MakeConfigColumn<&LevelsDefine::HealthScale>("HealthScale"),
        MakeConfigColumn<&LevelsDefine::DamageScale>("DamageScale"),
        MakeConfigColumn<&LevelsDefine::TowerHealthScale>("TowerHealthScale"),
        MakeConfigColumn<&LevelsDefine::TowerDamageScale>("TowerDamageScale"),
    };
    return columns;
}

} // namespace game
