#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/CountryType.h"
#include "data/enums/PlayerIconType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 2, `Bots`: the pool of robot opponents.
// Fields are the columns in column order (the column index is the tag index).
struct BotsDefine {
    int32_t ID = 0;
    std::string_view RobotName = "";
    int32_t RobotSerNum = 0;
    CountryType RobotCountry{};
    PlayerIconType RobotIcon{};
    int32_t Rank = 0;

    static constexpr std::string_view tableName = "Bots";
    static constexpr int32_t tableIndex = 2;
    static const std::vector<ConfigColumn<BotsDefine>>& Columns();
};

inline const std::vector<ConfigColumn<BotsDefine>>& BotsDefine::Columns() {
    static const std::vector<ConfigColumn<BotsDefine>> columns{
        MakeConfigColumn<&BotsDefine::ID>("ID"),
        MakeConfigColumn<&BotsDefine::RobotName>("RobotName"),
        MakeConfigColumn<&BotsDefine::RobotSerNum>("RobotSerNum"),
        MakeConfigEnumColumn<&BotsDefine::RobotCountry>("RobotCountry", "CountryType"),
        MakeConfigEnumColumn<&BotsDefine::RobotIcon>("RobotIcon", "PlayerIconType"),
        MakeConfigColumn<&BotsDefine::Rank>("Rank"),
    };
    return columns;
}

} // namespace game
