/*
 * Describes one row of the function unlock table and how its fields map to the file's columns. The
 * struct holds plain values that default to zero, and Columns() pairs each member with its column
 * name, so code handling tables can fill a row without knowing this type's layout.
 */
#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/FunctionType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 6, `FunctionUnlock`: one row per unlockable function, ID = the FunctionType value.
// Fields are the columns in column order (the column index is the tag index).
struct FunctionUnlockDefine {
    int32_t ID = 0;
    // Empty braces give the enum's zero value, whether or not an enumerator is named for it.
    FunctionType NormalType{};
    int32_t NormalUnlockLevelID = 0;
    int32_t TeamUnlockLevelID = 0;
    int32_t ZombieUnlockLevelID = 0;
    int32_t MeleeUnlockLevelID = 0;
    int32_t SniperUnlockLevelID = 0;
    int32_t EliminationUnlockLevelID = 0;
    int32_t SkyscraperUnlockLevelID = 0;

    static constexpr std::string_view tableName = "FunctionUnlock";
    static constexpr int32_t tableIndex = 6;
    static const std::vector<ConfigColumn<FunctionUnlockDefine>>& Columns();
};

inline const std::vector<ConfigColumn<FunctionUnlockDefine>>& FunctionUnlockDefine::Columns() {
    // Position in this list is the column index: ID is 0, NormalType is 1 and
    // SkyscraperUnlockLevelID is 8. Inserting an entry midway shifts every later index.
    static const std::vector<ConfigColumn<FunctionUnlockDefine>> columns{
        MakeConfigColumn<&FunctionUnlockDefine::ID>("ID"),
        MakeConfigEnumColumn<&FunctionUnlockDefine::NormalType>("NormalType", "FunctionType"),
        MakeConfigColumn<&FunctionUnlockDefine::NormalUnlockLevelID>("NormalUnlockLevelID"),
        MakeConfigColumn<&FunctionUnlockDefine::TeamUnlockLevelID>("TeamUnlockLevelID"),
        MakeConfigColumn<&FunctionUnlockDefine::ZombieUnlockLevelID>("ZombieUnlockLevelID"),
        MakeConfigColumn<&FunctionUnlockDefine::MeleeUnlockLevelID>("MeleeUnlockLevelID"),
        MakeConfigColumn<&FunctionUnlockDefine::SniperUnlockLevelID>("SniperUnlockLevelID"),
        MakeConfigColumn<&FunctionUnlockDefine::EliminationUnlockLevelID>("EliminationUnlockLevelID"),
        MakeConfigColumn<&FunctionUnlockDefine::SkyscraperUnlockLevelID>("SkyscraperUnlockLevelID"),
    };
    return columns;
}

} // namespace game
