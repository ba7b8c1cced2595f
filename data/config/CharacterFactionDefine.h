#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/CharacterModeType.h"
#include "data/enums/CharacterType.h"
#include "data/enums/FactionType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 20, `CharacterFaction`: the character model of each character for each side.
// Fields are the columns in column order (the column index is the tag index).
struct CharacterFactionDefine {
    int32_t ID = 0;
    CharacterModeType ModelType{};
    CharacterType Type{};
    FactionType Faction{};

    static constexpr std::string_view tableName = "CharacterFaction";
    static constexpr int32_t tableIndex = 20;
    static const std::vector<ConfigColumn<CharacterFactionDefine>>& Columns();
};

inline const std::vector<ConfigColumn<CharacterFactionDefine>>& CharacterFactionDefine::Columns() {
    static const std::vector<ConfigColumn<CharacterFactionDefine>> columns{
        MakeConfigColumn<&CharacterFactionDefine::ID>("ID"),
        MakeConfigEnumColumn<&CharacterFactionDefine::ModelType>("ModelType", "CharacterModeType"),
        MakeConfigEnumColumn<&CharacterFactionDefine::Type>("Type", "CharacterType"),
        MakeConfigEnumColumn<&CharacterFactionDefine::Faction>("Faction", "FactionType"),
    };
    return columns;
}

} // namespace game
