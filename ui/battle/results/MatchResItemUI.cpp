/*
 * Fills one arena result row from a match record and a bot-shaped profile; the player's row goes
 * through the same path, with the caller putting the player's details in that profile. Texts and
 * colours are set first, and the pictures follow only when the player assets are loaded.
 */
#include "ui/battle/results/MatchResItemUI.h"

#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/Resources.h"

#include <string>

namespace game {

namespace {

void SetSprite(const engine::Ref<engine::Image>& image, const SpriteRef& sprite) {
    // An empty reference loads nothing and keeps the picture already shown.
    if (image && !sprite.empty()) {
        image->sprite = engine::Resources::Load<engine::Sprite>(sprite.path);
    }
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value, const engine::Color& color) {
    if (text) {
        text->SetText(value);
        text->color = color;
    }
}

} // namespace

void MatchResItemUI::InitItem(bool isPlayer, const BotsDefine& bot, const MatchKDData& data, bool isWin) {
    // Medal and number exclude each other: order 2 shows secondIcon and hides the number, order 4
    // does the reverse. The range check also keeps order - 1 inside the three-entry array.
    const bool medal = data.order >= 1 && data.order <= 3;
    if (orderImg) {
        orderImg->gameObject()->SetActive(medal);
        const std::array<engine::Ref<engine::Sprite>, 3> medals{firstIcon, secondIcon, thridIcon};
        if (medal) {
            orderImg->sprite = medals[static_cast<size_t>(data.order - 1)];
        }
    }
    if (orderTxt) {
        orderTxt->gameObject()->SetActive(!medal);
    }
    SetText(orderTxt, std::to_string(data.order), isPlayer ? playerColor : otherOrderColor);
    if (playerImg) {
        playerImg->gameObject()->SetActive(isPlayer);
    }
    // A bot's figures take normalColor on the T side and contentColor on the other, while its name
    // is normalColor on both.
    const engine::Color& score = isPlayer ? playerColor : (data.isT ? normalColor : contentColor);
    SetText(nameTxt, std::string(bot.RobotName), isPlayer ? playerColor : normalColor);
    SetText(killTxt, std::to_string(data.killCount), score);
    SetText(deathTxt, std::to_string(data.deathCount), score);
    SetText(coinTxt, std::to_string(MatchData::GetRewardCoin(data, isWin)), score);
    if (GlobalData::assets && GlobalData::assets->playerData) {
        const PlayerInfo& info = *GlobalData::assets->playerData;
        const LocalData& saved = *GlobalData::localData;
        SetSprite(iconImg, info.GetIcon(bot.RobotIcon));
        SetSprite(countryImg, info.GetCountry(bot.RobotCountry));
        // The player's rank is worked out from the saved kill total, not from this match's kills.
        SetSprite(rankImg,
                  info.GetMilitiaryLevelIcon(isPlayer ? saved.GetMilitaryRank(saved.killCount) : bot.Rank));
    }
}

} // namespace game
