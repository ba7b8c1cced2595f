/*
 * Fills the player badge from the save and opens the profile on a tap. Enabling adds a global
 * event handler and a button listener, and disabling takes both away, so the two methods have to
 * stay in step. For the pictures, saved values pick a sprite reference from the player asset, and
 * the sprite is then loaded by its path.
 */
#include "ui/menu/hub/PlayerInfoUIControl.h"

#include "battle/FPSBattleAudioControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/scene/Resources.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/ScreenWidgets.h"

namespace game {

void DrawPlayerSprite(const engine::Ref<engine::Image>& image, const SpriteRef& sprite, bool nativeSize) {
    // An empty reference leaves the image with the sprite it already has.
    if (!image || sprite.empty()) {
        return;
    }
    image->sprite = engine::Resources::Load<engine::Sprite>(sprite.path);
    if (nativeSize) {
        // The native size comes from the sprite, so the sprite has to be assigned first.
        image->SetNativeSize();
    }
}

void PlayerInfoUIControl::OnEnable() {
    // Enabling only subscribes; the badge is not drawn until UpdatePlayerInfo runs.
    vp_GlobalEvent<>::Register(EventData::MAIN_UpdatePlayerInfo,
                               {this, &PlayerInfoUIControl::UpdatePlayerInfo});
    if (playerInfoBtn) {
        clickListener = playerInfoBtn->onClick.AddListener([this] { OpenProfile(); });
        listening = true;
    }
}

void PlayerInfoUIControl::OnDisable() {
    vp_GlobalEvent<>::Unregister(EventData::MAIN_UpdatePlayerInfo,
                                 {this, &PlayerInfoUIControl::UpdatePlayerInfo});
    // The flag tells whether clickListener holds an id from OnEnable, which adds none when there
    // is no button.
    if (listening && playerInfoBtn) {
        playerInfoBtn->onClick.RemoveListener(clickListener);
    }
    listening = false;
}

void PlayerInfoUIControl::OpenProfile() {
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Btn);
    FPSUIControl::Instance()->ShowPlayerInfoUI(PlayerInfoTabEnum::None, nullptr, false);
}

void PlayerInfoUIControl::UpdatePlayerInfo() {
    const LocalData* saved = GlobalData::localData;
    if (saved == nullptr) {
        return;
    }
    // Without the player asset only the pictures are skipped; the name and the red point are still
    // updated.
    if (GlobalData::assets && GlobalData::assets->playerData) {
        const PlayerInfo& info = *GlobalData::assets->playerData;
        DrawPlayerSprite(playerIcon, info.GetIcon(saved->playerIcon), false);
        DrawPlayerSprite(playerCountryIcon, info.GetCountry(saved->playerCountry), false);
        // The rank is worked out from the kill count, and its icon is the only one of the three
        // drawn at native size.
        DrawPlayerSprite(levelIcon, info.GetMilitiaryLevelIcon(saved->GetMilitaryRank(saved->killCount)),
                         true);
    }
    widgets::SetText(playerNameTxt, saved->playerName);
    widgets::Show(redPoint, saved->militaryRankAwardState.CanReceiveAward());
}

} // namespace game
