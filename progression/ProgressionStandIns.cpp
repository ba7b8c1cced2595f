#include "progression/ProgressionStandIns.h"

#include "core/framework/utils/EnumNames.h"
#include "data/config/Config.h"
#include "data/enums/FunctionType.h"
#include "data/save/LocalData.h"

#include <utility>

namespace game {

namespace {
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
        const FunctionUnlockDefine* row = tables->GetFunctionUnlockByID(id, nullptr);
        saved->functionState.firstOpenState[id] =
            row != nullptr && saved->currLevel >= row->NormalUnlockLevelID;
    }
    saved->SaveFunctionState();
}

} // namespace game
