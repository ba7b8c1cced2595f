#pragma once

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "data/assets/DataAssetDocuments.h"
#include "data/assets/DataAssetLoading.h"
#include "data/level/LevelAreaData.h"
#include "data/preload/AssetsData.h"
#include "data/records/CharacterState.h"
#include "flow/boot/GameComponents.h"
#include "flow/boot/GameLauncher.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scenedoc/TemplateDocument.h"

#include <filesystem>

namespace player_test {

// The battle holder's player, mode and settlement as a fresh run has them, on side VB.
inline void ResetBattleState() {
    game::BattleData::Player = game::PlayerData();
    game::BattleData::Mode = game::ModeData();
    game::BattleData::Settlement = game::SettlementData();
    game::MatchData::currentFactionType = game::FactionType::VB;
}

// The game's component types, the sprite catalogue and the authored templates (the player rig's
// among them), after a runtime reset.
inline void UseTemplates() {
    game::GameComponents::Register();
    game::GameLauncher::RegisterSprites(std::filesystem::path(FPS_SOURCE_DIR) / "content");
    engine::TemplateDocument::RegisterFolder(std::filesystem::path(FPS_SOURCE_DIR) / "content" / "templates");
}

// The shipped template catalogue and a fresh saved character state, so that a spawned rig wears
// its side's arms; `game::AssetsData::Reset()` undoes it. The state is returned for a test to
// dress a side.
inline game::CharacterState& UseArmCatalogue() {
    static game::CharacterState characters;
    characters = game::CharacterState();
    game::DataAssetDocuments::Register(std::filesystem::path(FPS_SOURCE_DIR) / "content");
    game::AssetsData::Init(
        engine::Resources::Load<game::PreCreatedInfo>(game::DataAssetPaths::PreCreatedInfo));
    game::AssetsData::BindSources(nullptr, &characters);
    return characters;
}

// The level's player area: one cell at `centre`, facing `yaw` degrees.
inline void SetPlayerArea(engine::Vector3 centre, float yaw) {
    game::LevelAreaData area;
    area.areaLength = 1;
    area.areaWidth = 1;
    area.position = centre;
    area.eAngle = {0, yaw, 0};
    game::BattleData::Mode.LevelData.playerArea = area.area;
    game::BattleData::Mode.LevelData.areas = {area};
}

} // namespace player_test
