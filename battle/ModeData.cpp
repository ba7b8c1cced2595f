#include "battle/ModeData.h"

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/LevelInfo.h"
#include "data/assets/LevelInfoPVPModeData.h"
#include "data/assets/LevelItem.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"

#include <algorithm>

namespace game {

namespace {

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

} // namespace

void ModeData::InitData(LevelType mode, int32_t level, FactionType faction) {
    const Config& tables = *GlobalData::tableData;
    const auto rows = static_cast<int32_t>(tables.Levels.size());
    level = std::clamp(level, 1, std::max(rows, 1));
    const LevelInfo& levels = *GlobalData::assets->levelData;
    if (IsPVP(mode)) {
        LevelData = ArenaLevel(mode);
    } else if (mode == LevelType::Skyscraper) {
        level = GlobalData::localData != nullptr ? GlobalData::localData->currFloor : level;
        LevelData = levels.GetFloorData(level);
    } else {
        LevelData = levels.GetLevelData(level);
    }
    LevelDef = tables.GetLevelsByID(level);
    playFaction = faction;
    playLevel = level;
    playMode = mode;
    playScene = LevelData.scene;
    SetModeFlags(mode);
}

void ModeData::SetModeFlags(LevelType mode) {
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
    return IsPVPZombieMode && human(type) && human(playFaction);
}

float ModeData::GetDamageScale() const {
    if (!IsPVPZombieMode) {
        return 0.0f;
    }
    return static_cast<float>(8 - BattleData::Settlement.ZombieModePersonCount) * 0.2f;
}

} // namespace game
