// The screen opener's battle display operations: the display, the pause panel, the arena
// scoreboard and the floating numbers.
#include "ui/battle/FPSUIControl.h"

#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/GameObject.h"
#include "ui/battle/display/BattleInfoUI.h"
#include "ui/battle/display/BattlePauseUI.h"
#include "ui/battle/display/BattleUI.h"
#include "ui/battle/display/FloatingNumbers.h"

namespace game {

namespace {

// A floating number spawned under `parent` (local place kept, scale 1), or null (logged).
template <class T>
engine::Ref<T> SpawnFloating(FPSUIControl& opener, PreCreatedObject PreCreatedUIAssets::*entry,
                             std::string_view entryName, const std::string& component,
                             const engine::Ref<engine::Transform>& parent) {
    // The entry is a member pointer into the asset table, so one template serves each kind of
    // number. A failed spawn gives null, which the callers test before filling in the value.
    engine::Ref<T> number = opener.SpawnScreen<T>(entry, entryName, component);
    if (number && parent) {
        // Without a parent the number stays where SpawnScreen put it, with its scale untouched.
        number->transform()->SetParent(parent, false);
        number->transform()->SetLocalScale(engine::Vector3::one());
    }
    return number;
}

} // namespace

// display (held)

void FPSUIControl::ShowBattleStateUI() {
    // Returns a display that is still held, so the opener never holds two and the old one isn't
    // lost when the member is overwritten.
    HideBattleStateUI();
    battleStateUI =
        SpawnScreen<BattleUI>(&PreCreatedUIAssets::killStateUIPrefab, "killStateUIPrefab", "BattleUI");
    if (battleStateUI) {
        // Resetting doesn't activate: the display ignores kills and floating numbers until
        // SetBattleStateUIActive(true) is called.
        battleStateUI->ResetData();
    }
}

void FPSUIControl::HideBattleStateUI() {
    // The member is emptied first, so a nested call during the release finds nothing to release
    // twice.
    engine::Ref<BattleUI> held = std::exchange(battleStateUI, nullptr);
    if (held) {
        // Must come before the release: it stops the arrow, clears the buff strip and leaves the
        // pooled display inactive for its next use.
        held->SetActive(false);
        PoolManager::ReleaseObject(held->gameObject());
    }
}

void FPSUIControl::SetBattleStateUIActive(bool able) {
    // The wish isn't remembered when no display is held, so this has to follow ShowBattleStateUI.
    if (battleStateUI) {
        battleStateUI->SetActive(able);
    }
}

// pause panel (held)

void FPSUIControl::ShowSettingUI() {
    // None closes a leftover panel without sending an event. It also sets the time scale to 1,
    // which is why InitData, which stops time, has to come later.
    HideSettingUI(SettingCloseType::None);
    tempSettingObj =
        SpawnScreen<BattlePauseUI>(&PreCreatedUIAssets::battleSettingUI, "battleSettingUI", "BattlePauseUI");
    // If the spawn fails, InitData is skipped and the game isn't frozen behind a panel that
    // doesn't exist.
    if (tempSettingObj) {
        tempSettingObj->InitData();
    }
}

// Forgotten before it closes: closing may end the battle, which hides the panel again.
void FPSUIControl::HideSettingUI(SettingCloseType type) {
    engine::Ref<BattlePauseUI> held = std::exchange(tempSettingObj, nullptr);
    if (held && held->isOpen()) {
        held->CloseUI(type);
    }
}

// scoreboard (pooled)

void FPSUIControl::ShowPVPBattleInfoUI() {
    // The opener keeps no reference to the board, so there is no matching hide here.
    if (auto board = SpawnScreen<BattleInfoUI>(&PreCreatedUIAssets::pvpBattleInfoUI, "pvpBattleInfoUI",
                                               "BattleInfoUI")) {
        board->ShowUI();
    }
}

// floating numbers (pooled)

void FPSUIControl::ShowDamageValueUI(engine::Ref<engine::Transform> parent, int32_t damage, bool headshot) {
    if (auto number = SpawnFloating<DamageValueUI>(*this, &PreCreatedUIAssets::damageUI, "damageUI",
                                                   "DamageValueUI", parent)) {
        // The object is pooled, so the value is written on each spawn, after the number has its
        // parent and scale.
        number->ResetUI(damage, headshot);
    }
}

void FPSUIControl::ShowExpValueUI(engine::Ref<engine::Transform> parent, int32_t exp) {
    if (auto number =
            SpawnFloating<ExpValueUI>(*this, &PreCreatedUIAssets::expUI, "expUI", "ExpValueUI", parent)) {
        number->ResetUI(exp);
    }
}

void FPSUIControl::ShowCostPropUI(engine::Ref<engine::Transform> parent, int32_t value, bool isAdd,
                                  int32_t typeID) {
    if (auto number = SpawnFloating<CostMoneyUI>(*this, &PreCreatedUIAssets::costMoneyUI, "costMoneyUI",
                                                 "CostMoneyUI", parent)) {
        number->ResetAndPlay(value, isAdd, typeID);
    }
}

} // namespace game
