#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/PlayerAttributeType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 12, `PlayerAttribute`: one row per player attribute, ID = the PlayerAttributeType value.
// Fields are the columns in column order (the column index is the tag index).
struct PlayerAttributeDefine {
    int32_t ID = 0;
    PlayerAttributeType Type{};
    int32_t NameID = 0;
    int32_t MaxLevel = 0;
    float MaxValue = 0.0f;

    static constexpr std::string_view tableName = "PlayerAttribute";
    static constexpr int32_t tableIndex = 12;
    static const std::vector<ConfigColumn<PlayerAttributeDefine>>& Columns();
};

inline const std::vector<ConfigColumn<PlayerAttributeDefine>>& PlayerAttributeDefine::Columns() {
    static const std::vector<ConfigColumn<PlayerAttributeDefine>> columns{
        MakeConfigColumn<&PlayerAttributeDefine::ID>("ID"),
        MakeConfigEnumColumn<&PlayerAttributeDefine::Type>("Type", "PlayerAttributeType"),
        MakeConfigColumn<&PlayerAttributeDefine::NameID>("NameID"),
        MakeConfigColumn<&PlayerAttributeDefine::MaxLevel>("MaxLevel"),
        MakeConfigColumn<&PlayerAttributeDefine::MaxValue>("MaxValue"),
    };
    return columns;
}

} // namespace game
