/*
 * Runs the pop-up from opening to closing. InitUI collects the rows, wires the two buttons and
 * starts each row; the rows report back through aniEnd, and aniEndIndex counts them to turn the
 * skip button off. Closing unwires the buttons, gives the object back to the pool and then passes
 * closeEvent on or calls it.
 */
#include "ui/menu/upgrade/WeaponUpgradeProgressUI.h"

#include "core/framework/pool/PoolManager.h"
#include "ui/battle/FPSUIControl.h"

#include <utility>

namespace game {

void WeaponUpgradeProgressUI::InitUI(bool rankRose) {
    if (hideAni) {
        hideAni->interactable = true;
    }
    // Reset before the rows start, because a row may finish inside its own InitUI.
    aniEndIndex = 0;
    if (weaponUpgradeItems.empty()) {
        weaponUpgradeItems = GetComponentsInChildren<WeaponUpgradeItem>(true);
    }
    isOpen = rankRose;
    open = true;
    Wire(true);
    for (const engine::Ref<WeaponUpgradeItem>& item : weaponUpgradeItems) {
        if (item) {
            item->aniEnd = [this] { OnItemAniEnd(); };
            item->InitUI();
        }
    }
}

void WeaponUpgradeProgressUI::Wire(bool on) {
    for (const auto& [button, handler] : {std::pair{hideAni, &WeaponUpgradeProgressUI::OnClickHideAni},
                                          std::pair{close, &WeaponUpgradeProgressUI::OnClickCloseButton}}) {
        if (!button) {
            continue;
        }
        // Removed before it is added, so wiring twice still leaves one call per click.
        button->onClick.RemoveListener(this, handler);
        if (on) {
            button->onClick.AddListener(this, handler);
        }
    }
}

// once every row has finished there is nothing left to skip
void WeaponUpgradeProgressUI::OnItemAniEnd() {
    ++aniEndIndex;
    if (aniEndIndex == static_cast<int32_t>(weaponUpgradeItems.size()) && hideAni) {
        hideAni->interactable = false;
    }
}

void WeaponUpgradeProgressUI::OnClickHideAni() {
    if (hideAni) {
        hideAni->interactable = false;
    }
    for (const engine::Ref<WeaponUpgradeItem>& item : weaponUpgradeItems) {
        if (item) {
            item->AniEndUI();
        }
    }
    if (close) {
        close->gameObject()->SetActive(true);
    }
}

void WeaponUpgradeProgressUI::OnClickCloseButton() {
    if (!open) {
        return;
    }
    open = false;
    Wire(false);
    // Moved to a local before the release, so the pooled object keeps no old callback and the call
    // below does not depend on it.
    std::function<void()> callback = std::exchange(closeEvent, nullptr);
    PoolManager::ReleaseObject(gameObject());
    if (isOpen) {
        FPSUIControl::Instance()->ShowPlayerInfoUI(PlayerInfoTabEnum::LevelTab, std::move(callback), false);
    } else if (callback) {
        callback();
    }
}

void WeaponUpgradeProgressUI::OnDisable() {
    Wire(false);
}

void WeaponUpgradeProgressUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
