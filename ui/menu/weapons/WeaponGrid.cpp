/*
 * Draws a weapon or prop entry into a grid cell and sends taps to the callback in the grid's
 * shared context.
 */
#include "ui/menu/weapons/WeaponGrid.h"

#include "platform/engine/scene/Resources.h"
#include "platform/engine/ui/Sprite.h"
#include "ui/battle/ScreenWidgets.h"
#include "ui/menu/weapons/WeaponScrollItemData.h"

namespace game {

void WeaponCell::Initialize() {
    if (button) {
        button->onClick.AddListener(this, &WeaponCell::OnTap);
    }
}

void WeaponCell::OnDestroy() {
    if (button) {
        button->onClick.RemoveListener(this, &WeaponCell::OnTap);
    }
}

void WeaponCell::OnTap() {
    if (Context().OnCellClicked) {
        // The index is read at the tap, so one listener serves whichever entry the cell shows by
        // then.
        Context().OnCellClicked(Index());
    }
}

void WeaponCell::UpdateContent(const WeaponScrollItemData* const& item) {
    if (item == nullptr) {
        return;
    }
    widgets::SetText(label, item->GetItemName());
    if (icon) {
        const SpriteRef sprite = item->GetItemIcon();
        // An entry without an icon clears the image, or a reused cell would keep the former one.
        icon->sprite = sprite.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(sprite.path);
    }
    // Props get neither the lock nor the equipped mark.
    widgets::Show(lockMark, !item->IsProp() && !item->GetWeaponIsUnlock());
    widgets::Show(equipedMark, !item->IsProp() && item->IsEquiped());
    if (background) {
        background->color = Index() == Context().SelectedIndex ? selectColor : normalColor;
    }
}

} // namespace game
