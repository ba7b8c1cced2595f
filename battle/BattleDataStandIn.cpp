/*
 * Records the chosen mode, level and side, then looks up the scene they lead to. Mission and
 * Skyscraper take it from a numbered list, other modes from the first entry of their map list. An
 * empty optional carries each kind of failure back to InitData, which logs it.
 */
#include "battle/BattleDataStandIn.h"

#include "core/framework/utils/EnumNames.h"
#include "data/assets/DataAssetLoading.h"
#include "data/global/GlobalData.h"
#include "platform/engine/system/Log.h"

#include <optional>
#include <string>

namespace game {

namespace {

std::optional<SceneType> LevelScene(LevelType mode, int32_t level) {
    const DataAssetSet* assets = GlobalData::assets.get();
    if (assets == nullptr) {
        return std::nullopt;
    }
    if (mode == LevelType::Mission || mode == LevelType::Skyscraper) {
        if (!assets->levelData) {
            return std::nullopt;
        }
        const auto& items =
            mode == LevelType::Mission ? assets->levelData->items : assets->levelData->floorItems;
        // Levels count from 1 and the list from 0: with 10 items, level 10 reads items[9], while 0
        // and 11 give no scene.
        if (level < 1 || level > static_cast<int32_t>(items.size())) {
            return std::nullopt;
        }
        return items[level - 1].data.scene;
    }
    if (assets->levelPvpData) {
        const auto& maps = assets->levelPvpData->GetMaps(mode);
        if (!maps.empty()) {
            return maps.front().sceneType;
        }
    }
    return std::nullopt;
}

} // namespace

void BattleDataStandIn::InitData(LevelType mode, int32_t level, FactionType faction) {
    // Written before the lookup, so after a failed one these three are already new.
    Mode.playMode = mode;
    Mode.playLevel = level;
    Mode.playFaction = faction;
    if (std::optional<SceneType> scene = LevelScene(mode, level)) {
        Mode.playScene = *scene;
    } else {
        engine::Log::Game(engine::LogLevel::Error, "level data has no level " + std::to_string(level) +
                                                       " of mode \"" + EnumName(mode) + "\"");
    }
}

} // namespace game
