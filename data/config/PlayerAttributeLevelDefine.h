#pragma once

#include "data/config/ConfigColumn.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 13, `PlayerAttributeLevel`: one row per attribute level, ID = level; one value list per
// attribute type 1 to 4. Fields are the columns in column order (the column index is the tag index).
struct PlayerAttributeLevelDefine {
    int32_t ID = 0;
    std::span<const float> PlayerAttributeType1;
    std::span<const float> PlayerAttributeType2;
    std::span<const float> PlayerAttributeType3;
    std::span<const float> PlayerAttributeType4;

    static constexpr std::string_view tableName = "PlayerAttributeLevel";
    static constexpr int32_t tableIndex = 13;
    static const std::vector<ConfigColumn<PlayerAttributeLevelDefine>>& Columns();
};

inline const std::vector<ConfigColumn<PlayerAttributeLevelDefine>>& PlayerAttributeLevelDefine::Columns() {
    static const std::vector<ConfigColumn<PlayerAttributeLevelDefine>> columns{
        MakeConfigColumn<&PlayerAttributeLevelDefine::ID>("ID"),
        MakeConfigColumn<&PlayerAttributeLevelDefine::PlayerAttributeType1>("PlayerAttributeType1"),
        MakeConfigColumn<&PlayerAttributeLevelDefine::PlayerAttributeType2>("PlayerAttributeType2"),
        MakeConfigColumn<&PlayerAttributeLevelDefine::PlayerAttributeType3>("PlayerAttributeType3"),
        MakeConfigColumn<&PlayerAttributeLevelDefine::PlayerAttributeType4>("PlayerAttributeType4"),
    };
    return columns;
}

} // namespace game
