/*
 * Keeps a tab's selected flag and look in step and reports a tap to onSwitch.
 */
#include "ui/battle/pick/MatchSelectItemUI.h"

#include "platform/engine/core/GameObject.h"

namespace game {

void MatchSelectItemUI::UpdateItem(bool isSelect) {
    currentIsSelect = isSelect;
    if (select) {
        select->SetActive(isSelect);
    }
}

void MatchSelectItemUI::OnTab() {
    if (currentIsSelect) {
        return;
    }
    // Marks this tab only; the tab selected before is not cleared here.
    UpdateItem(true);
    if (onSwitch) {
        onSwitch(engine::Ref<MatchSelectItemUI>::From(this));
    }
}

void MatchSelectItemUI::OnEnable() {
    if (tabBtn) {
        // Removing first keeps a repeated enable from registering the tap twice.
        tabBtn->onClick.RemoveListener(this, &MatchSelectItemUI::OnTab);
        tabBtn->onClick.AddListener(this, &MatchSelectItemUI::OnTab);
    }
}

void MatchSelectItemUI::OnDisable() {
    if (tabBtn) {
        tabBtn->onClick.RemoveListener(this, &MatchSelectItemUI::OnTab);
    }
}

} // namespace game
