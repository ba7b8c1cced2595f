/*
 * Turns a talent's level into its bonus by walking the level rows of the config tables.
 * GetAttributesData picks the row that follows a level, and SumOfBonuses calls it for one level
 * after another to build the totals. The sum stays in double and is rounded only at the end, for a
 * label or for the saved level's value. Without tables the results fall back to zero, an empty
 * list or "+0%".
 */
#include "data/records/PlayerBaseAttribute.h"

#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Still null when no tables are loaded, so callers check the result.
const Config* Tables(const Config* tables) {
    return tables != nullptr ? tables : GlobalData::tableData.get();
}

// Halves go to the even neighbour.
double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

double Hundredth(double value) {
    return RoundHalfEven(value * 100.0) / 100.0;
}

// A fraction of 0.125 becomes 12.5, then the even 12, giving "+12%".
std::string Percent(double fraction) {
    return "+" + std::to_string(static_cast<int32_t>(RoundHalfEven(fraction * 100.0))) + "%";
}

// The bonuses summed in double, so a table's 0.05 + 0.125 is the designer's 0.175.
// Levels past the attribute's own cap count nothing.
double SumOfBonuses(int32_t level, int32_t type, const Config* tables) {
    double sum = 0.0;
    // GetAttributesData reads the last row again past the maximum, so without this cap a level of
    // 12 with a maximum of 10 would add row 10 three times.
    const int32_t counted = std::min(level, PlayerBaseAttribute::GetMaxLevel(type, tables));
    for (int32_t l = 0; l < counted; ++l) {
        const std::span<const float> data = PlayerBaseAttribute::GetAttributesData(l, type, tables);
        if (!data.empty()) {
            sum += static_cast<double>(data[0]);
        }
    }
    return sum;
}

} // namespace

int32_t PlayerBaseAttribute::GetMaxLevel(int32_t type, const Config* tables) {
    const Config* config = Tables(tables);
    const PlayerAttributeDefine* row = config != nullptr ? config->GetPlayerAttributeByID(type) : nullptr;
    return row != nullptr ? row->MaxLevel : 0;
}

std::span<const float> PlayerBaseAttribute::GetAttributesData(int32_t level, int32_t type,
                                                              const Config* tables) {
    const Config* config = Tables(tables);
    if (config == nullptr || type < 1 || type > 4) {
        return {};
    }
    // With a maximum of 10, level 3 reads row 4 and level 10 reads row 10.
    const PlayerAttributeLevelDefine* row =
        config->GetPlayerAttributeLevelByID(std::min(level + 1, GetMaxLevel(type, config)));
    if (row == nullptr) {
        return {};
    }
    switch (type) {
    case 1:
        return row->PlayerAttributeType1;
    case 2:
        return row->PlayerAttributeType2;
    case 3:
        return row->PlayerAttributeType3;
    default:
        return row->PlayerAttributeType4;
    }
}

float PlayerBaseAttribute::GetTotal(int32_t level, int32_t type, const Config* tables) {
    return static_cast<float>(SumOfBonuses(level, type, tables));
}

std::string PlayerBaseAttribute::GetAttributesValue(int32_t level, int32_t type, const Config* tables) {
    return Percent(Hundredth(SumOfBonuses(level, type, tables)));
}

std::string PlayerBaseAttribute::GetAddedValue(int32_t level, int32_t type, const Config* tables) {
    const std::span<const float> data = GetAttributesData(level, type, tables);
    return Percent(data.empty() ? 0.0 : static_cast<double>(data[0]));
}

float PlayerBaseAttribute::GetPlayerAttributeTotalValue(PlayerAttributeType type) {
    // The level comes from the saved game and the rows from the run's tables, which the null
    // argument below selects.
    if (GlobalData::localData == nullptr || !GlobalData::tableData) {
        return 0.0f;
    }
    const int32_t level = GlobalData::localData->playerBaseAttribute.GetData(type);
    return static_cast<float>(Hundredth(SumOfBonuses(level, static_cast<int32_t>(type), nullptr)));
}

} // namespace game
