/*
 * Binds one prop row to its button, picture and saved count. InitUI stores the click callback,
 * adds the listener and draws; UpdateCount can then be called whenever the count changes, until
 * DisposeUI unbinds the row.
 */
#include "ui/battle/prepare/BattleReadyItemUI.h"

#include "battle/FPSBattleAudioControl.h"
#include "data/assets/PropInfo.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/scene/Resources.h"

#include <string>
#include <utility>

namespace game {

void BattleReadyItemUI::InitUI(std::function<void(FPSPropType)> clickEvent) {
    onClick = std::move(clickEvent);
    // A nonzero id means the listener is already in place, so calling InitUI again swaps only the
    // callback. The listener reads onClick and type at click time and so uses the new one.
    if (btn && clickListener == 0) {
        clickListener = btn->onClick.AddListener([this] {
            FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::BtnTap);
            if (onClick) {
                onClick(type);
            }
        });
    }
    if (const PropItemData* prop = GlobalData::GetPropCfg(type);
        icon && prop != nullptr && !prop->uiSprite.empty()) {
        icon->sprite = engine::Resources::Load<engine::Sprite>(prop->uiSprite.path);
        icon->SetNativeSize();
    }
    UpdateCount();
}

void BattleReadyItemUI::UpdateCount() {
    // Without save data the count reads as 0, which also selects the warning colours.
    const int32_t held = GlobalData::localData != nullptr ? GlobalData::localData->propState[type].count : 0;
    const bool none = held <= 0;
    if (count) {
        count->SetText(std::to_string(held));
        count->color = none ? notEnoughCount : nomralCount;
    }
    if (back) {
        back->color = none ? notEnough : nomral;
    }
}

void BattleReadyItemUI::DisposeUI() {
    if (btn && clickListener != 0) {
        btn->onClick.RemoveListener(clickListener);
    }
    // Back to 0 so that the next InitUI adds a listener again; only this row's own listener was
    // removed.
    clickListener = 0;
    onClick = nullptr;
}

} // namespace game
