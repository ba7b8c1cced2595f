/*
 * Draws one scoreboard row from a fighter's profile and match record. InitItem writes the texts
 * first, then the pictures if the player assets are loaded, then adjusts visibility and wording to
 * the match mode, so later steps may override earlier ones.
 */
#include "ui/battle/display/BattleInfoItemUI.h"

#include "battle/BattleData.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "ui/battle/ScreenWidgets.h"
#include "ui/battle/display/DisplayWidgets.h"

namespace game {

void BattleInfoItemUI::InitItem(bool isPlayer, const BotsDefine& info, const MatchKDData& record) {
    const engine::Color& colour = isPlayer ? playerColor : normalColor;
    widgets::SetText(nameTxt, std::string(info.RobotName), colour);
    widgets::SetText(killTxt, std::to_string(record.killCount), colour);
    widgets::SetText(deadTxt, std::to_string(record.deathCount), colour);
    if (GlobalData::assets && GlobalData::assets->playerData) {
        const PlayerInfo& assets = *GlobalData::assets->playerData;
        const LocalData* saved = GlobalData::localData;
        // The player's rank is worked out from the saved kill count; bots, or a player with no
        // save loaded, use the rank in info.
        const int32_t rank =
            isPlayer && saved != nullptr ? saved->GetMilitaryRank(saved->killCount) : info.Rank;
        widgets::SetSprite(rankImg, assets.GetMilitiaryLevelIcon(rank), false);
        widgets::SetSprite(iconImg, assets.GetIcon(info.RobotIcon), false);
        widgets::SetSprite(countryImg, assets.GetCountry(info.RobotCountry), false);
    }
    const ModeData& mode = BattleData::Mode;
    widgets::Show(deadTxt, record.isDead);
    if (mode.IsPVPZombieMode) {
        // Must follow the line above: the zombie mode shows this field whether or not the fighter
        // is dead, and its word replaces the death count written earlier.
        widgets::Show(deadTxt, true);
        SetZombieData(MultiLanguage::Instance().GetWord(record.isZombie ? ZombieWord : KilledWord));
    }
    widgets::Show(bombImg, mode.IsPVPBlastingMode && record.hasBomb);
    if (bg) {
        // Death is tested first, so a dead player gets the red background rather than the green
        // one.
        bg->sprite = record.isDead ? redSprite : (isPlayer ? greenSprite : blackSprite);
    }
}

void BattleInfoItemUI::SetZombieData(const std::string& state) {
    widgets::SetText(deadTxt, state);
}

void BattleInfoItemUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
