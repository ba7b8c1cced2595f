/*
 * Describes one row of the task table and the column list that binds its members to column names.
 * Plain numbers and enums are bound by different helpers, and the enum helper also takes the
 * enum's type name. A new field has to be added to the struct and to Columns(), at the same
 * position in both.
 */
#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/GoodsType.h"
#include "data/enums/LevelType.h"
#include "data/enums/PlayerAttributeType.h"
#include "data/enums/TaskType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 14, `Task`: daily, weekly and permanent tasks.
// Fields are the columns in column order (the column index is the tag index).
struct TaskDefine {
    int32_t ID = 0;
    TaskType Type{};
    int32_t Time = 0;
    int32_t RequiredNumber = 0;
    GoodsType AwardType{};
    int32_t AwardCount = 0;
    int32_t Weight = 0;
    GoodsType AdditionalGoodsType{};
    int32_t HeadDamage = 0;
    // Starts at value 0, which is UnEquip, so a row that leaves this unset names no slot.
    FPSWeaponEquipState KilledWeapon{};
    LevelType Mode{};
    PlayerAttributeType AttributeType{};

    static constexpr std::string_view tableName = "Task";
    static constexpr int32_t tableIndex = 14;
    static const std::vector<ConfigColumn<TaskDefine>>& Columns();
};

inline const std::vector<ConfigColumn<TaskDefine>>& TaskDefine::Columns() {
    // An entry's position is its column index: KilledWeapon is index 9, so inserting a column
    // before it shifts it to 10. The second string names the enum type, not the column, which is
    // why AwardType and AdditionalGoodsType both pass GoodsType.
    static const std::vector<ConfigColumn<TaskDefine>> columns{
        MakeConfigColumn<&TaskDefine::ID>("ID"),
        MakeConfigEnumColumn<&TaskDefine::Type>("Type", "TaskType"),
        MakeConfigColumn<&TaskDefine::Time>("Time"),
        MakeConfigColumn<&TaskDefine::RequiredNumber>("RequiredNumber"),
        MakeConfigEnumColumn<&TaskDefine::AwardType>("AwardType", "GoodsType"),
        MakeConfigColumn<&TaskDefine::AwardCount>("AwardCount"),
        MakeConfigColumn<&TaskDefine::Weight>("Weight"),
        MakeConfigEnumColumn<&TaskDefine::AdditionalGoodsType>("AdditionalGoodsType", "GoodsType"),
        MakeConfigColumn<&TaskDefine::HeadDamage>("HeadDamage"),
        MakeConfigEnumColumn<&TaskDefine::KilledWeapon>("KilledWeapon", "FPSWeaponEquipState"),
        MakeConfigEnumColumn<&TaskDefine::Mode>("Mode", "LevelType"),
        MakeConfigEnumColumn<&TaskDefine::AttributeType>("AttributeType", "PlayerAttributeType"),
    };
    return columns;
}

} // namespace game
