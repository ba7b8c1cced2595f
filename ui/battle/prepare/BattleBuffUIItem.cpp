/*
 * Shows one selectable buff card and reports its pick once. InitState copies the buff's row, draws
 * it and ends in SetSelected, which draws the free, advertisement or taken state. OnSelect marks
 * the card taken before it tells its owner, and Dispose cuts the links to the owner before
 * pooling. The same card can go through InitState again without Dispose, as happens when a free
 * offer becomes an advertisement offer.
 */
#include "ui/battle/prepare/BattleBuffUIItem.h"

#include "battle/BattleBuffState.h"
#include "core/framework/pool/PoolManager.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/global/GlobalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/scene/Resources.h"

namespace game {

void BattleBuffUIItem::InitState(int32_t buffID, bool isAd, std::function<void(int32_t)> selectCallback) {
    if (btnSelect) {
        // Clearing first keeps one listener when a live card is set up again, so a tap calls
        // OnSelect once.
        btnSelect->onClick.RemoveAllListeners();
        btnSelect->onClick.AddListener([this] { OnSelect(); });
    }
    onSelect = std::move(selectCallback);
    isAdBuff = isAd;
    const BattleBuffDefine* row = BattleBuffState::GetBuff(buffID);
    // The card keeps its own copy, and an id without a row gets a default one, so the drawing
    // below needs no further null test for the text and stars.
    buffData = row != nullptr ? *row : BattleBuffDefine{};
    const bool isBuff = buffData.EffectType == BattleBuffEffectType::Buff;
    // The row is tested as well, so an unknown id cannot be picked whatever effect type the
    // default row holds.
    canSelect = row != nullptr && isBuff;
    const engine::Color& color = isBuff ? buffColor : debuffColor;
    if (imgTitle) {
        imgTitle->color = color;
    }
    if (txtTitle) {
        txtTitle->SetText(BattleBuffState::GetBuffTitleLv(buffData));
    }
    if (txtDesc) {
        txtDesc->SetText(BattleBuffState::GetBuffDesc(buffData, color));
    }
    if (starRoot) {
        const engine::Ref<engine::Transform> stars = starRoot->transform();
        for (int32_t i = 0; i < stars->childCount(); ++i) {
            // Level 3 shows the children at index 0, 1 and 2 and hides any later ones.
            stars->GetChild(i)->gameObject()->SetActive(static_cast<int32_t>(buffData.LvType) >= i + 1);
        }
    }
    const bool banWeapon = buffData.PropertyType == BattleBuffPropertyType::BanWeapon;
    if (imgIcon && row != nullptr && GlobalData::assets && GlobalData::assets->playerData) {
        const SpriteRef& icon = GlobalData::assets->playerData->GetBuffIcon(buffData.IconID);
        if (!icon.empty()) {
            imgIcon->sprite = engine::Resources::Load<engine::Sprite>(icon.path);
        }
        const float scale = banWeapon ? 1.0f : 0.5f;
        imgIcon->transform()->SetLocalScale({scale, scale, 1.0f});
    }
    if (imgBan) {
        imgBan->gameObject()->SetActive(banWeapon ||
                                        buffData.PropertyType == BattleBuffPropertyType::BanProp);
    }
    // Runs after buffData, isAdBuff and canSelect are set, because SetSelected reads the first
    // two. A card that cannot be picked is drawn as taken from the start.
    SetSelected(!canSelect);
    if (rootAni) {
        rootAni->Play("BattleBuffItemAni");
    }
}

void BattleBuffUIItem::SetSelected(bool selected) {
    const MultiLanguageID& words = MultiLanguage::Config();
    // The taken state wins over the offer kind, so an advertisement card shows the equipped word
    // once it is picked.
    const int32_t word = selected ? words.Equiped : (isAdBuff ? words.GetByAd : words.GetByFree);
    if (txtState) {
        txtState->SetText(MultiLanguage::Instance().GetWord(word));
    }
    if (imgState) {
        imgState->sprite = selected ? selectState : (isAdBuff ? adState : freeState);
    }
    if (imgSelect) {
        // Follows the effect type alone and is set even while the card is not selected.
        imgSelect->sprite = buffData.EffectType == BattleBuffEffectType::Buff ? buffSelect : debuffSelect;
    }
    if (selectObj) {
        selectObj->SetActive(selected);
    }
}

void BattleBuffUIItem::OnSelect() {
    if (!canSelect) {
        return;
    }
    // Must come before the callback: the owner uses this flag to tell the picked card from the
    // offers it replaces. It also stops a second tap from reporting again.
    canSelect = false;
    SetSelected(true);
    if (onSelect) {
        onSelect(buffData.ID);
    }
}

void BattleBuffUIItem::Dispose() {
    if (rootAni) {
        rootAni->Stop();
    }
    if (btnSelect) {
        btnSelect->onClick.RemoveAllListeners();
    }
    // Drops the callback and the owner pointer captured in it, so a card waiting in the pool
    // cannot reach a screen that is done with it.
    onSelect = nullptr;
    buffData = BattleBuffDefine{};
    PoolManager::ReleaseObject(gameObject());
}

} // namespace game
