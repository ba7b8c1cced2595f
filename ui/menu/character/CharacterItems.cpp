/*
 * Fills the cells of the character and owned-weapon grids and passes their button presses on to
 * the screen. Each cell hooks its buttons in Initialize and unhooks them in OnDestroy, while
 * UpdateContent redraws it for the item it is given. Presses go out as the cell's index through
 * callbacks in the shared context, so the cells change no saved data themselves. The isEquip flag
 * set during a redraw decides what a later press does.
 */
#include "ui/menu/character/CharacterItems.h"

#include "data/global/GlobalData.h"
#include "data/preload/AssetsData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"
#include "ui/battle/ScreenWidgets.h"
#include "ui/menu/character/CharacterStateRules.h"
#include "ui/menu/weapons/WeaponScrollItemData.h"

namespace game {

namespace {

// An empty sprite reference clears the image instead of loading a path. With nativeSize the image
// is also resized, after the sprite is set because the size comes from it.
void SetSprite(const engine::Ref<engine::Image>& image, const SpriteRef& sprite, bool nativeSize) {
    if (image) {
        image->sprite = sprite.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(sprite.path);
        if (nativeSize) {
            image->SetNativeSize();
        }
    }
}

// Cells shift sideways down the list: twice their place in the view, added to their x.
void ShiftAlongList(engine::Behaviour& cell, float position, engine::Vector2 local) {
    // The x is computed from the given local position, not from the current one, so repeated calls
    // do not add up: local.x 10 at position 0.5 always gives 11.
    if (engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(cell.gameObject())) {
        rect->SetAnchoredPosition({local.x + 2.0f * position, local.y});
    }
}

// Calling an empty std::function throws, so a press does nothing until the screen has set its
// callback.
void Call(const std::function<void(int32_t)>& callback, int32_t index) {
    if (callback) {
        callback(index);
    }
}

} // namespace

// character cells

void CharacterItem::Initialize() {
    if (selectButton) {
        selectButton->onClick.AddListener(this, &CharacterItem::OnSelect);
    }
    if (equipButton) {
        equipButton->onClick.AddListener(this, &CharacterItem::OnEquip);
    }
}

// Mirrors Initialize: the same object and method pairs must be removed, or a button could call a
// destroyed cell.
void CharacterItem::OnDestroy() {
    if (selectButton) {
        selectButton->onClick.RemoveListener(this, &CharacterItem::OnSelect);
    }
    if (equipButton) {
        equipButton->onClick.RemoveListener(this, &CharacterItem::OnEquip);
    }
}

void CharacterItem::OnSelect() {
    Call(Context().OnCellClick, Index());
}

// An equipped cell's equip button acts as a tap.
void CharacterItem::OnEquip() {
    Call(isEquip ? Context().OnCellClick : Context().OnOnEquipClick, Index());
}

void CharacterItem::UpdateContent(const CharacterItemData& item) {
    const CharacterState* state = GlobalData::localData ? &GlobalData::localData->characterState : nullptr;
    // Without save data every model counts as locked. The null test also guards line-up with the
    // equipped check below, which reads state only when unlocked is true.
    const bool unlocked = state != nullptr && state->GetCharacterModelTypeIsUnlock(item.characterModeType);
    if (const PreCreateCharacter* model = AssetsData::GetCharacterDataByModeType(item.characterModeType)) {
        SetSprite(icon, model->characterIcon, false); // the portrait fills its frame
    }
    const CharacterDefine* row =
        GlobalData::tableData ? CharacterStateRules(*GlobalData::tableData).FindCharacter(item.characterType)
                              : nullptr;
    widgets::SetText(characterName, row != nullptr ? std::string(row->Name) : std::string());
    // Equipped is judged per side: the model must be the one saved for this item's own faction, so
    // each side can have its own equipped model.
    isEquip = unlocked && state->GetCharacterModeType(item.factionType) == item.characterModeType;
    widgets::Show(lockGo, !unlocked);
    widgets::Show(selectGo, item.isSelect);
    widgets::Show(vbBadgeGo, item.factionType == FactionType::VB);
    widgets::Show(tBadgeGo, item.factionType == FactionType::T);
    widgets::Show(equipedObj, isEquip);
    // A model shows either the lock, the equipped mark or the equip button, never two of them.
    widgets::Show(equipButton, unlocked && !isEquip);
}

void CharacterItem::UpdatePosition(float position, engine::Vector2 local) {
    ShiftAlongList(*this, position, local);
}

// The index is checked against the current items, so with 5 entries 0 to 4 are accepted, while -1
// and 5 are ignored.
void CharacterScrollView::SelectCell(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(ItemsSource().size())) {
        UpdateSelection(index);
    }
}

// owned-weapon cells

void OwnedWeaponItem::Initialize() {
    if (itemButton) {
        itemButton->onClick.AddListener(this, &OwnedWeaponItem::OnItem);
    }
    if (equipButton) {
        equipButton->onClick.AddListener(this, &OwnedWeaponItem::OnEquip);
    }
}

void OwnedWeaponItem::OnDestroy() {
    if (itemButton) {
        itemButton->onClick.RemoveListener(this, &OwnedWeaponItem::OnItem);
    }
    if (equipButton) {
        equipButton->onClick.RemoveListener(this, &OwnedWeaponItem::OnEquip);
    }
}

void OwnedWeaponItem::OnItem() {
    Call(Context().OnCellClick, Index());
}

void OwnedWeaponItem::OnEquip() {
    // Unlike a character cell, an equipped weapon cell ignores this press rather than treating it
    // as a tap.
    if (!isEquip) {
        Call(Context().OnOnEquipClick, Index());
    }
}

// Null entries and props are skipped before any widget or isEquip is touched.
void OwnedWeaponItem::UpdateContent(WeaponScrollItemData* const& item) {
    if (item == nullptr || item->IsProp()) {
        return;
    }
    isEquip = item->IsEquiped();
    widgets::SetText(weaponName, item->GetItemName());
    // Weapon icons take their sprite's native size, unlike the character portraits.
    SetSprite(weaponIcon, item->GetItemIcon(), true);
    widgets::Show(equipedGo, isEquip);
    widgets::Show(equipButton, !isEquip);
}

void OwnedWeaponItem::UpdatePosition(float position, engine::Vector2 local) {
    ShiftAlongList(*this, position, local);
}

// tabs

void CharacterTabItem::UpdateData(bool isSelect) {
    selected = isSelect;
    if (selectImg) {
        selectImg->SetEnabled(isSelect);
    }
    if (des) {
        des->color = isSelect ? selectColor : unselectColor;
    }
}

} // namespace game
