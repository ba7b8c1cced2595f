#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "data/enums/FunctionType.h"
#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// Which function openings have been shown, by `FunctionType` value; saved whole under
// "ZQ_FunctionFireOpenState". A function opens when the saved current level reaches the
// `NormalUnlockLevelID` of its FunctionUnlock row (level 1 without a row). The static queries
// read the run's saved game and tables (GlobalData); without them every function is closed and
// nothing is stored.
struct FunctionState {
    std::map<int32_t, bool> firstOpenState;

    static int32_t GetUnlockFunctionLv(int32_t functionTypeID);
    static bool IsUnlockFunction(FunctionType type);
    // the stored shown flag; false when absent
    static bool GetIsFirstOpen(FunctionType type);
    // For a stored key: sets the flag and saves the record at once; an absent key: nothing.
    static void SetIsFirstOpen(FunctionType type, bool value);
    // Every function open now counts as shown (the first entry into the main scene); saves.
    static void CheckFunctionState();
    // A function open now whose opening has not been shown: the menu plays its fly-in.
    static bool IsNewlyOpened(FunctionType type) { return IsUnlockFunction(type) && !GetIsFirstOpen(type); }

    bool operator==(const FunctionState&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&FunctionState::firstOpenState>("firstOpenState")};
    }
};

} // namespace game
