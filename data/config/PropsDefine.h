#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/FPSPropType.h"
#include "data/enums/GoodsType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 3, `Props`: one row per prop kind; found by Type (first row of a type).
// Fields are the columns in column order (the column index is the tag index).
struct PropsDefine {
    int32_t ID = 0;
    FPSPropType Type{};
    std::string_view PropName = "";
    int32_t BuyCost = 0;
    int32_t UnlockLevel = 0;
    int32_t AdRewardCount = 0;
    int32_t DefaultCount = 0;
    int32_t IsActive = 0;
    game::GoodsType GoodsType{};

    static constexpr std::string_view tableName = "Props";
    static constexpr int32_t tableIndex = 3;
    static const std::vector<ConfigColumn<PropsDefine>>& Columns();
};

inline const std::vector<ConfigColumn<PropsDefine>>& PropsDefine::Columns() {
    static const std::vector<ConfigColumn<PropsDefine>> columns{
        MakeConfigColumn<&PropsDefine::ID>("ID"),
        MakeConfigEnumColumn<&PropsDefine::Type>("Type", "FPSPropType"),
        MakeConfigColumn<&PropsDefine::PropName>("PropName"),
        MakeConfigColumn<&PropsDefine::BuyCost>("BuyCost"),
        MakeConfigColumn<&PropsDefine::UnlockLevel>("UnlockLevel"),
        MakeConfigColumn<&PropsDefine::AdRewardCount>("AdRewardCount"),
        MakeConfigColumn<&PropsDefine::DefaultCount>("DefaultCount"),
        MakeConfigColumn<&PropsDefine::IsActive>("IsActive"),
        MakeConfigEnumColumn<&PropsDefine::GoodsType>("GoodsType", "GoodsType"),
    };
    return columns;
}

} // namespace game
