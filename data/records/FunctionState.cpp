/*
 * Answers whether a function is open by comparing the saved level with its table row, and keeps a
 * separate stored flag per function for its opening. The queries are static and work on the record
 * inside GlobalData::localData, not on an instance. CheckFunctionState creates the keys that
 * SetIsFirstOpen needs, so it has to run first for a flag to be stored.
 */
#include "data/records/FunctionState.h"

#include "core/framework/utils/EnumNames.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"

namespace game {

int32_t FunctionState::GetUnlockFunctionLv(int32_t functionTypeID) {
    const FunctionUnlockDefine* row =
        GlobalData::tableData ? GlobalData::tableData->GetFunctionUnlockByID(functionTypeID) : nullptr;
    return row != nullptr ? row->NormalUnlockLevelID : 1;
}

bool FunctionState::IsUnlockFunction(FunctionType type) {
    const LocalData* saved = GlobalData::localData;
    // The bound is inclusive: a row with level 5 is closed at saved level 4 and open at 5.
    return saved != nullptr && saved->currLevel >= GetUnlockFunctionLv(static_cast<int32_t>(type));
}

bool FunctionState::GetIsFirstOpen(FunctionType type) {
    const LocalData* saved = GlobalData::localData;
    if (saved == nullptr) {
        return false;
    }
    auto found = saved->functionState.firstOpenState.find(static_cast<int32_t>(type));
    return found != saved->functionState.firstOpenState.end() && found->second;
}

void FunctionState::SetIsFirstOpen(FunctionType type, bool value) {
    LocalData* saved = GlobalData::localData;
    if (saved == nullptr) {
        return;
    }
    auto found = saved->functionState.firstOpenState.find(static_cast<int32_t>(type));
    if (found == saved->functionState.firstOpenState.end()) {
        return;
    }
    found->second = value;
    saved->SaveFunctionState();
}

void FunctionState::CheckFunctionState() {
    LocalData* saved = GlobalData::localData;
    if (saved == nullptr) {
        return;
    }
    for (FunctionType type : EnumValues<FunctionType>()) {
        if (type != FunctionType::None) {
            // Overwrites the stored flag either way, so a function still closed is stored as false
            // and can count as newly opened later.
            saved->functionState.firstOpenState[static_cast<int32_t>(type)] = IsUnlockFunction(type);
        }
    }
    saved->SaveFunctionState();
}

} // namespace game
