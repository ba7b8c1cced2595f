/*
 * Describes one buff row and how its columns map onto the struct's fields. Columns() pairs each
 * field with its column name, and the position in that list is the column index, so the fields,
 * the list and the table have to keep the same order.
 */
#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/BattleBuffEffectType.h"
#include "data/enums/BattleBuffLvType.h"
#include "data/enums/BattleBuffPropertyType.h"
#include "data/enums/BattleBuffType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 17, `BattleBuff`: tower battle buffs and debuffs by BattleBuffType value.
// Fields are the columns in column order (the column index is the tag index).
struct BattleBuffDefine {
    // The initialisers give a fresh row zero in every field, enums included, whether or not the
    // enum names that value.
    int32_t ID = 0;
    BattleBuffType BuffType{};
    BattleBuffEffectType EffectType{};
    BattleBuffLvType LvType{};
    BattleBuffPropertyType PropertyType{};
    int32_t PropertyParam = 0;
    int32_t IconID = 0;
    int32_t NameLangID = 0;
    int32_t DescLangID = 0;

    static constexpr std::string_view tableName = "BattleBuff";
    static constexpr int32_t tableIndex = 17;
    static const std::vector<ConfigColumn<BattleBuffDefine>>& Columns();
};

inline const std::vector<ConfigColumn<BattleBuffDefine>>& BattleBuffDefine::Columns() {
    // Built on the first call and shared by all later ones. Inserting an entry shifts those after
    // it: PropertyParam, now index 5, would become 6 if a column were added before it.
    static const std::vector<ConfigColumn<BattleBuffDefine>> columns{
        MakeConfigColumn<&BattleBuffDefine::ID>("ID"),
        MakeConfigEnumColumn<&BattleBuffDefine::BuffType>("BuffType", "BattleBuffType"),
        MakeConfigEnumColumn<&BattleBuffDefine::EffectType>("EffectType", "BattleBuffEffectType"),
        MakeConfigEnumColumn<&BattleBuffDefine::LvType>("LvType", "BattleBuffLvType"),
        MakeConfigEnumColumn<&BattleBuffDefine::PropertyType>("PropertyType", "BattleBuffPropertyType"),
        MakeConfigColumn<&BattleBuffDefine::PropertyParam>("PropertyParam"),
        MakeConfigColumn<&BattleBuffDefine::IconID>("IconID"),
        MakeConfigColumn<&BattleBuffDefine::NameLangID>("NameLangID"),
        MakeConfigColumn<&BattleBuffDefine::DescLangID>("DescLangID"),
    };
    return columns;
}

} // namespace game
