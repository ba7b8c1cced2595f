#pragma once

#include "core/framework/singletons/PersistentSingleton.h"
#include "data/enums/FunctionType.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace game {

class Config;
class LocalData;

// Stand-in for the function unlock record until progression lands: every function (but 0) is
// marked open when the saved current level reaches its row's `NormalUnlockLevelID` in the
// `FunctionUnlock` table (a function without a row stays closed); then the record is saved.
class FunctionStateStandIn {
public:
    static void CheckFunctionState();
    // The saved current level reaches the function's unlock level (no row, no saved game or no
    // tables: closed).
    static bool IsUnlockFunction(FunctionType type);
    // For a function the record holds: stores the flag and saves the record at once; a function
    // the record does not hold is left alone.
    static void SetIsFirstOpen(FunctionType type, bool isOpen);
    // The saved game whose record is checked and the tables with the unlock rows (either none:
    // nothing is checked); the boot hands them over.
    static void UseSavedGame(LocalData* saved);
    static void UseTables(std::shared_ptr<const Config> tables);
};

// Stand-in for the task controller until progression lands: it only notes that the task tips
// were asked for.
class FPSTaskControlStandIn : public PersistentSingleton<FPSTaskControlStandIn> {
public:
    static constexpr std::string_view typeName = "FPSTaskControlStandIn";
    void InitTaskUITipsData() { ++initCount; }
    int32_t initCount = 0;
};

} // namespace game
