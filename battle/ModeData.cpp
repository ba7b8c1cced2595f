/*
 * Works out what a battle plays and answers questions about it while it runs. InitData first tries
 * the saved debug layout if that switch is on, otherwise lets ChooseLevel load the level for the
 * mode, and then records number, scene, side and flags from the result. Arena modes take their map
 * from MatchData, so match-making has to be done before InitData for its choice to count. The run
 * state is left alone by InitData; ResetData puts it back.
 */
#include "battle/ModeData.h"

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "core/framework/log/GameLog.h"
#include "data/assets/AssetJson.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/LevelInfo.h"
#include "data/assets/LevelInfoPVPModeData.h"
#include "data/assets/LevelItem.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"

#include <algorithm>
#include <optional>
#include <string>

namespace game {

namespace {

// The map of the current match wins whatever mode is passed; the mode matters for the fallback
// alone. If that finds no map with level data either, the level is empty.
LevelSingleData ArenaLevel(LevelType mode) {
    if (MatchData::PvpModeData.levelData) {
        return LevelInfo::CopyData(MatchData::PvpModeData.levelData->data);
    }
    // No match was made (a battle started without the match-making screen): the mode's first map.
    const auto& maps = GlobalData::assets->levelPvpData->GetMaps(mode);
    if (!maps.empty() && maps.front().levelData) {
        return LevelInfo::CopyData(maps.front().levelData->data);
    }
    return {};
}

// The level layout saved for debugging; none (reported) when the key holds no readable layout.
std::optional<LevelSingleData> DebugLevelLayout() {
    const std::string key = GlobalData::DebugLevelData;
    // This text stands when the store or the key is absent; a failed read replaces it with the
    // error's own message.
    std::string reason = "nothing is saved there";
    if (GlobalData::localData != nullptr && GlobalData::localData->Store().Exists(key)) {
        try {
            LevelSingleData layout;
            ReadAssetDocument(GlobalData::localData->Store().Load<nlohmann::json>(key), layout);
            return layout;
        } catch (const std::exception& error) {
            reason = error.what();
        }
    }
    GameLog::Failure("debug level: no level layout under \"" + key + "\" (" + reason +
                     "); the level's own is played");
    return std::nullopt;
}

} // namespace

void ModeData::InitData(LevelType mode, int32_t level, FactionType faction) {
    const Config& tables = *GlobalData::tableData;
    std::optional<LevelSingleData> debugLayout;
    if (GlobalData::DebugLevel) {
        debugLayout = DebugLevelLayout(); // the level number is taken as it is
    }
    if (debugLayout) {
        LevelData = std::move(*debugLayout);
    } else {
        level = ChooseLevel(mode, level, tables);
    }
    // Looked up after ChooseLevel, which may have changed the number.
    LevelDef = tables.GetLevelsByID(level);
    playFaction = faction;
    playLevel = level;
    playMode = mode;
    playScene = LevelData.scene;
    SetModeFlags(mode);
}

int32_t ModeData::ChooseLevel(LevelType mode, int32_t level, const Config& tables) {
    const auto rows = static_cast<int32_t>(tables.Levels.size());
    // The inner max keeps the upper bound at 1 for an empty table, as std::clamp needs a low bound
    // that is not above the high one. With 40 rows, 0 becomes 1 and 55 becomes 40.
    level = std::clamp(level, 1, std::max(rows, 1));
    const LevelInfo& levels = *GlobalData::assets->levelData;
    if (IsPVP(mode)) {
        LevelData = ArenaLevel(mode);
    } else if (mode == LevelType::Skyscraper) {
        // A debug floor beats the saved one, and without save data the clamped number is used. A
        // floor taken from either source replaces the clamped value, so the size of the `Levels`
        // table does not limit it.
        if (GlobalData::DebugFloorData > 0) {
            level = GlobalData::DebugFloorData;
        } else if (GlobalData::localData != nullptr) {
            level = GlobalData::localData->currFloor;
        }
        LevelData = levels.GetFloorData(level);
    } else {
        LevelData = levels.GetLevelData(level);
    }
    return level;
}

void ModeData::SetModeFlags(LevelType mode) {
    // Each flag is written on every start, so none survives from the last mode. Skyscraper has no
    // flag here and leaves them all false.
    IsMissionMode = mode == LevelType::Mission;
    IsPVPTeamMode = mode == LevelType::PVPTeam;
    IsPVPMeleeMode = mode == LevelType::PVPMelee;
    IsPVPZombieMode = mode == LevelType::PVPZombie;
    IsPVPSniperMode = mode == LevelType::PVPSniper;
    IsPVPEliminationMode = mode == LevelType::PVPElimination;
    IsPVPPersonalMode = mode == LevelType::PVPPersonal;
    IsPVPBlastingMode = mode == LevelType::PVPBlasting;
    IsPVPMode = IsPVP(mode);
}

bool ModeData::IsPVP(LevelType checkMode) {
    // A new arena mode has to be listed here, or ChooseLevel would load a campaign level for it.
    switch (checkMode) {
    case LevelType::PVPMelee:
    case LevelType::PVPSniper:
    case LevelType::PVPTeam:
    case LevelType::PVPElimination:
    case LevelType::PVPZombie:
    case LevelType::PVPPersonal:
    case LevelType::PVPBlasting:
        return true;
    default:
        return false;
    }
}

bool ModeData::IsSameFaction(FactionType type) const {
    if (type == playFaction) {
        return true;
    }
    auto human = [](FactionType side) { return side == FactionType::T || side == FactionType::VB; };
    // Both sides must be human, so a zombie player is still matched by the exact test above alone.
    return IsPVPZombieMode && human(type) && human(playFaction);
}

float ModeData::GetDamageScale() const {
    if (!IsPVPZombieMode) {
        return 0.0f;
    }
    // 8 living humans give 0, 3 give 1.0 and none gives 1.6.
    return static_cast<float>(8 - BattleData::Settlement.ZombieModePersonCount) * 0.2f;
}

} // namespace game
