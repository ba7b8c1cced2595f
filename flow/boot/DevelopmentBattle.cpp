/*
 * Carries one requested battle from the command line to the scene flow and checks it in two
 * stages. Parse judges the text alone and needs no content, while Prepare compares the level with
 * GlobalData's loaded assets and draws an arena's roster. The pending request and the last refusal
 * live in function-local statics, which Request resets together.
 */
#include "flow/boot/DevelopmentBattle.h"

#include "battle/MatchData.h"
#include "battle/ModeData.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/utils/EnumNames.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/LevelInfoPVPModeData.h"
#include "data/global/GlobalData.h"

#include <charconv>
#include <utility>

namespace game {

namespace {

std::optional<DevelopmentBattle>& Pending() {
    static std::optional<DevelopmentBattle> pending;
    return pending;
}

std::string& Refused() {
    static std::string refused;
    return refused;
}

bool IsPlayable(LevelType mode) {
    return mode == LevelType::Mission || mode == LevelType::Skyscraper || ModeData::IsPVP(mode);
}

} // namespace

std::string DevelopmentBattle::ModeNames() {
    std::string names;
    for (const auto& entry : EnumTraits<LevelType>::entries) {
        if (IsPlayable(entry.value)) {
            names += names.empty() ? "" : " ";
            names += entry.name;
        }
    }
    return names;
}

std::optional<DevelopmentBattle> DevelopmentBattle::Parse(std::string_view text, std::string& error) {
    // Without a colon, find gives npos and substr(0, npos) keeps the whole text, so "PVPTeam"
    // leaves the level at 0, while "Mission:3" splits into "Mission" and "3".
    const std::size_t colon = text.find(':');
    const std::string_view name = text.substr(0, colon);
    DevelopmentBattle battle;
    const std::optional<LevelType> mode = EnumParse<LevelType>(name);
    if (!mode || !IsPlayable(*mode)) {
        error = "unknown battle mode '" + std::string(name) + "' (modes: " + ModeNames() + ")";
        return std::nullopt;
    }
    battle.mode = *mode;
    if (colon != std::string_view::npos) {
        const std::string_view level = text.substr(colon + 1);
        const auto [end, status] = std::from_chars(level.data(), level.data() + level.size(), battle.level);
        // from_chars stops at the first character that is no digit, so the comparison with the
        // text's end refuses "3x"; an empty level, as in "Mission:", already fails by its status.
        if (status != std::errc() || end != level.data() + level.size() || battle.level < 1) {
            error = "the battle's level must be a whole number from 1, not '" + std::string(level) + "'";
            return std::nullopt;
        }
    }
    return battle;
}

void DevelopmentBattle::Request(const DevelopmentBattle& battle) {
    Pending() = battle;
    Refused().clear();
}

std::optional<DevelopmentBattle> DevelopmentBattle::Take() {
    // The exchange empties the slot, so a second Take answers nothing until another Request.
    return std::exchange(Pending(), std::nullopt);
}

const std::string& DevelopmentBattle::Refusal() {
    return Refused();
}

bool DevelopmentBattle::Prepare() const {
    const std::string request = "--battle " + EnumName(mode) + ":" + std::to_string(level);
    auto refuse = [](const std::string& why) {
        Refused() = why;
        GameLog::Failure(why);
        return false;
    };
    if (mode == LevelType::Mission) {
        const std::size_t levels = GlobalData::assets->levelData->items.size();
        if (static_cast<std::size_t>(level) > levels) {
            return refuse(request + ": the campaign's levels are 1 to " + std::to_string(levels));
        }
        return true;
    }
    if (!ModeData::IsPVP(mode)) {
        return true;
    }
    const auto& maps = GlobalData::assets->levelPvpData->GetMaps(mode);
    SceneType map = SceneType::GameMain; // any map of the mode
    // Levels count from 1 and the list from 0, so level 2 takes maps[1]; level 0 skips the range
    // check and keeps GameMain.
    if (level > 0) {
        if (static_cast<std::size_t>(level) > maps.size()) {
            return refuse(request + ": the mode's maps are 1 to " + std::to_string(maps.size()));
        }
        map = maps[static_cast<std::size_t>(level - 1)].sceneType;
    }
    try {
        MatchData::InitData(PVPMatchMode::FiveVFive, map, mode, FactionType::VB);
    } catch (const MatchRosterError& error) {
        return refuse(request + ": " + error.what());
    }
    return true;
}

} // namespace game
