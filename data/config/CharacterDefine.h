/*
 * Ties the fields of one character row to the columns of its table, so that the body reader can
 * turn Columns() into a decoding plan once and then copy each value straight to its field's
 * offset.
 */
#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/CharacterAttributeType.h"
#include "data/enums/CharacterType.h"
#include "data/enums/CharacterUnlockType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 21, `Character`: the playable characters.
// Fields are the columns in column order (the column index is the tag index).
struct CharacterDefine {
    int32_t ID = 0;
    CharacterType Type{};
    std::string_view Name = "";
    int32_t DescLangID = 0;
    int32_t AttributeLangID = 0;
    CharacterUnlockType UnlockType{};
    int32_t UnlockCost = 0;
    CharacterAttributeType AttributeType{};
    int32_t AttributeValue = 0;

    static constexpr std::string_view tableName = "Character";
    // Also the slot of this row's functions in the body reader's arrays, so it must be unique and
    // below tableCount.
    static constexpr int32_t tableIndex = 21;
    static const std::vector<ConfigColumn<CharacterDefine>>& Columns();
};

inline const std::vector<ConfigColumn<CharacterDefine>>& CharacterDefine::Columns() {
    // Position matters: a column's tag combines its type code and its index here, so UnlockCost,
    // the seventh entry, answers only to index 6. A tag that matches no entry is dropped, and a
    // column absent from the file leaves its field at the default.
    static const std::vector<ConfigColumn<CharacterDefine>> columns{
        MakeConfigColumn<&CharacterDefine::ID>("ID"),
        MakeConfigEnumColumn<&CharacterDefine::Type>("Type", "CharacterType"),
        MakeConfigColumn<&CharacterDefine::Name>("Name"),
        MakeConfigColumn<&CharacterDefine::DescLangID>("DescLangID"),
        MakeConfigColumn<&CharacterDefine::AttributeLangID>("AttributeLangID"),
        MakeConfigEnumColumn<&CharacterDefine::UnlockType>("UnlockType", "CharacterUnlockType"),
        MakeConfigColumn<&CharacterDefine::UnlockCost>("UnlockCost"),
        MakeConfigEnumColumn<&CharacterDefine::AttributeType>("AttributeType", "CharacterAttributeType"),
        MakeConfigColumn<&CharacterDefine::AttributeValue>("AttributeValue"),
    };
    return columns;
}

} // namespace game
