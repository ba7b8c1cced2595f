/*
 * Draws one player attribute with its level, price and progress, and sells the next level for
 * gold. InitUI binds the item to an attribute and to the gold event, and DisposeUI undoes that;
 * isBound keeps the two paired. UpdateUI redraws from the saved level, so it runs after each
 * purchase or grant. A press goes through OnUpgrade to BuyNextLevel, and a shortage of gold leads
 * to an advertisement offer instead. GlobalData::localData must be set before any of this runs.
 */
#include "ui/menu/PlayerAttributeItemUI.h"

#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/records/PlayerBaseAttribute.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"
#include "data/wallet/RewardGoldAmounts.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/save/SaveStore.h"
#include "platform/engine/scene/Resources.h"
#include "progression/FPSTaskControl.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/ScreenWidgets.h"
#include "ui/battle/popups/RewardAdConfirmUI.h"

namespace game {

namespace {

using widgets::SetText;
using widgets::Show;

// The divisor for the progress bars. A missing table or row, or a maximum of zero or less, gives
// 1, so the division stays defined; a total of 50 against a maximum of 200 fills 0.25.
float MaxValue(int32_t type) {
    const PlayerAttributeDefine* row =
        GlobalData::tableData ? GlobalData::tableData->GetPlayerAttributeByID(type) : nullptr;
    return row != nullptr && row->MaxValue > 0.0f ? row->MaxValue : 1.0f;
}

} // namespace

// Empty when the table is not loaded or has no row for the type.
std::string PlayerAttributeItemUI::GetAttributeName(int32_t attributeType) {
    const PlayerAttributeDefine* row =
        GlobalData::tableData ? GlobalData::tableData->GetPlayerAttributeByID(attributeType) : nullptr;
    return row != nullptr ? MultiLanguage::Instance().GetWord(row->NameID) : std::string();
}

void PlayerAttributeItemUI::InitUI(PlayerAttributeType t, std::function<void(bool)> updateGold) {
    // Unbinds first, so that a second InitUI does not double the listeners. It has to come before
    // the assignment below, because DisposeUI clears upgradeGoldEvt.
    DisposeUI();
    upgradeGoldEvt = std::move(updateGold);
    type = t;
    currentIndex = static_cast<int32_t>(t);
    if (icon && GlobalData::assets && GlobalData::assets->playerData) {
        const SpriteRef& sprite = GlobalData::assets->playerData->GetAbIcon(t);
        if (!sprite.empty()) {
            icon->sprite = engine::Resources::Load<engine::Sprite>(sprite.path);
            icon->SetNativeSize();
        }
    }
    if (button) {
        button->onClick.AddListener([this] { OnUpgrade(); });
    }
    // Redraws when the gold event fires, since the price colour depends on the gold held.
    // DisposeUI must pass the same object and method to unregister.
    vp_GlobalEvent<>::Register(EventData::MAIN_GetGold, {this, &PlayerAttributeItemUI::UpdateUI});
    isBound = true;
    UpdateUI();
}

void PlayerAttributeItemUI::UpdateUI() {
    const LocalData& saved = *GlobalData::localData;
    lv = saved.playerBaseAttribute.GetData(type);
    const std::span<const float> next = PlayerBaseAttribute::GetAttributesData(lv, currentIndex);
    // Element 1 of the level's row is the price; a shorter row gives 0.
    costValue = next.size() > 1 ? static_cast<int32_t>(next[1]) : 0;
    isMaxLevel = lv >= PlayerBaseAttribute::GetMaxLevel(currentIndex);
    if (button) {
        button->interactable = !isMaxLevel;
    }
    SetText(level, GetAttributeName(currentIndex));
    SetText(attributeName, "LV." + std::to_string(lv));
    SetText(cost, isMaxLevel ? MultiLanguage::Instance().GetWord(MultiLanguage::Config().Max)
                             : std::to_string(costValue));
    if (cost) {
        cost->color = IAPHandle::IsGoldEnough(costValue) ? engine::Color::white() : engine::Color::red();
    }
    SetText(attributeValue, PlayerBaseAttribute::GetAttributesValue(lv, currentIndex));
    if (progress) {
        progress->SetFillAmount(PlayerBaseAttribute::GetTotal(lv, currentIndex) / MaxValue(currentIndex));
    }
    DrawNextLevel(!isMaxLevel);
}

// The next level is read only when there is one: at the maximum, lv + 1 is never looked up and the
// three widgets are just hidden.
void PlayerAttributeItemUI::DrawNextLevel(bool shown) {
    if (shown) {
        if (progressAdded) {
            progressAdded->SetFillAmount(PlayerBaseAttribute::GetTotal(lv + 1, currentIndex) /
                                         MaxValue(currentIndex));
        }
        SetText(addedValue, PlayerBaseAttribute::GetAddedValue(lv, currentIndex));
    }
    Show(arrowGo, shown);
    Show(addedValue, shown);
    Show(progressAdded, shown);
}

PlayerAttributeItemUI::UpgradeResult PlayerAttributeItemUI::BuyNextLevel(PlayerAttributeType attribute) {
    LocalData& saved = *GlobalData::localData;
    // Reads the saved level, not the drawn lv, so the check and the price rest on current data.
    const int32_t at = saved.playerBaseAttribute.GetData(attribute);
    const auto kind = static_cast<int32_t>(attribute);
    if (at >= PlayerBaseAttribute::GetMaxLevel(kind)) {
        return UpgradeResult::MaxLevel;
    }
    const std::span<const float> next = PlayerBaseAttribute::GetAttributesData(at, kind);
    const int32_t price = next.size() > 1 ? static_cast<int32_t>(next[1]) : 0;
    if (!IAPHandle::IsGoldEnough(price)) {
        return UpgradeResult::NotEnoughGold;
    }
    // The gold, the new level and the task progress are written as one batch, so a save does not
    // hold the payment without the level. The level is stored before the tasks are told, and the
    // price was read before the level rose.
    saved.SaveInOneBatch([&] {
        IAPHandle::CostGold(price, true);
        saved.playerBaseAttribute.attributesData[attribute] = at + 1;
        saved.SavePlayerBaseAttribute();
        // the talent tasks hear the new level in the same save
        FPSTaskControl::Instance()->SetTalentRechLevelProgress(attribute);
    });
    return UpgradeResult::Upgraded;
}

PlayerAttributeItemUI::UpgradeResult PlayerAttributeItemUI::OnUpgrade() {
    const UpgradeResult result = BuyNextLevel(type);
    switch (result) {
    case UpgradeResult::Upgraded:
        if (upgradeGoldEvt) {
            // The argument tells the listener the source: false after a purchase, true after gold
            // granted by an advertisement.
            upgradeGoldEvt(false);
        }
        // Redrawn before the event goes out, so its listeners find this item already at the new
        // level. Reaching the maximum also disables the button here.
        UpdateUI();
        vp_GlobalEvent<>::Send(EventData::MAIN_PlayerLevelUPSuccess);
        break;
    case UpgradeResult::NotEnoughGold:
        FPSUIControl::Instance()->ShowTipsUI(
            MultiLanguage::Instance().GetWord(MultiLanguage::Config().GoldnNotEnough));
        OfferGold();
        break;
    case UpgradeResult::MaxLevel:
        break;
    }
    return result;
}

// The purchase is not repeated by itself: the player presses again with the gold granted.
void PlayerAttributeItemUI::OfferGold() {
    engine::Ref<RewardAdConfirmUI> offer = FPSUIControl::Instance()->ShowConfirmUI();
    if (!offer) {
        return;
    }
    // The item may be unbound or gone by the time the offer closes.
    engine::Ref<PlayerAttributeItemUI> self = engine::Ref<PlayerAttributeItemUI>::From(this);
    // Set before GetGold opens the offer, so the answer has somewhere to go.
    offer->onClose = [self](bool success) {
        if (self) {
            self->OnConfirmUIClose(success);
        }
    };
    offer->GetGold(RewardGoldAmounts::WatchAdGetGoldValue, false);
}

// A declined offer changes nothing. On success the gold is granted even if the item was unbound
// meanwhile; upgradeGoldEvt is then empty and is skipped.
void PlayerAttributeItemUI::OnConfirmUIClose(bool success) {
    if (!success) {
        return;
    }
    IAPHandle::GetGold(RewardGoldAmounts::WatchAdGetGoldValue, true, true);
    UpdateUI();
    if (upgradeGoldEvt) {
        upgradeGoldEvt(true);
    }
}

void PlayerAttributeItemUI::DisposeUI() {
    // Makes a repeated call, or one before any InitUI, do nothing.
    if (!isBound) {
        return;
    }
    isBound = false;
    vp_GlobalEvent<>::Unregister(EventData::MAIN_GetGold, {this, &PlayerAttributeItemUI::UpdateUI});
    if (button) {
        button->onClick.RemoveAllListeners();
    }
    upgradeGoldEvt = nullptr;
}

} // namespace game
