/*
 * Answers whether a function is unlocked and keeps the matching flags in the saved game. The bound
 * saved game and tables live in two function-local statics shared by all the static methods, so
 * UseSavedGame and UseTables have to run first; until then queries answer false and updates do
 * nothing.
 */
#include "progression/ProgressionStandIns.h"

#include "core/framework/utils/EnumNames.h"
#include "data/config/Config.h"
#include "data/enums/FunctionType.h"
#include "data/save/LocalData.h"

#include <utility>

namespace game {

namespace {
// Returns a reference to the pointer so that UseSavedGame can replace it. The saved game is not
// owned, while the tables below are kept alive by their shared pointer.
LocalData*& SavedGame() {
    static LocalData* saved = nullptr;
    return saved;
}

std::shared_ptr<const Config>& Tables() {
    static std::shared_ptr<const Config> tables;
    return tables;
}
} // namespace

void FunctionStateStandIn::UseSavedGame(LocalData* saved) {
    SavedGame() = saved;
}

void FunctionStateStandIn::UseTables(std::shared_ptr<const Config> tables) {
    Tables() = std::move(tables);
}

bool FunctionStateStandIn::IsUnlockFunction(FunctionType type) {
    const LocalData* saved = SavedGame();
    const std::shared_ptr<const Config>& tables = Tables();
    if (saved == nullptr || !tables) {
        return false;
    }
    const FunctionUnlockDefine* row = tables->GetFunctionUnlockByID(static_cast<int32_t>(type), nullptr);
    // The bound is inclusive: an unlock level of 5 is closed at level 4 and open at 5.
    return row != nullptr && saved->currLevel >= row->NormalUnlockLevelID;
}

void FunctionStateStandIn::SetIsFirstOpen(FunctionType type, bool isOpen) {
    LocalData* saved = SavedGame();
    if (saved == nullptr) {
        return;
    }
    auto found = saved->functionState.firstOpenState.find(static_cast<int32_t>(type));
    if (found == saved->functionState.firstOpenState.end()) {
        return;
    }
    found->second = isOpen;
    saved->SaveFunctionState();
}

void FunctionStateStandIn::CheckFunctionState() {
    LocalData* saved = SavedGame();
    const std::shared_ptr<const Config>& tables = Tables();
    if (saved == nullptr || !tables) {
        return;
    }
    for (FunctionType type : EnumValues<FunctionType>()) {
        const int32_t id = static_cast<int32_t>(type);
        if (id == 0) {
            continue;
        }
        // Indexing adds a missing entry, which is what lets SetIsFirstOpen find the function
        // later.
        saved->functionState.firstOpenState[id] = IsUnlockFunction(type);
    }
    saved->SaveFunctionState();
}

} // namespace game
