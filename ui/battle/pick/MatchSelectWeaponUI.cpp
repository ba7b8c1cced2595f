/*
 * Runs the timed weapon pick from opening to close. Opening collects the enabled tabs, builds one
 * list of cells for each enabled slot and shows the first of them. The lists last until the next
 * opening, so a tab switch only hands the grid another list. The grid reports clicks and selection
 * changes back here, where the marks of the shown list are updated and a copy goes to the grid
 * again. The button, the timer and an outside close share one closing path, which isActive lets
 * through once per opening.
 */
#include "ui/battle/pick/MatchSelectWeaponUI.h"

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/pool/PoolManager.h"
#include "core/framework/utils/EnumNames.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/global/GlobalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "services/ads/AdManager.h"
#include "weapons/FPSWeaponManager.h"
#include "weapons/state/FPSWeaponStateRules.h"

#include <optional>

namespace game {

namespace {

// Empty until the local data, the tables and the weapon asset are all present. A caller that gets
// a value may therefore use GlobalData::assets->weaponData without testing it again, as AddGuns
// does.
std::optional<FPSWeaponStateRules> Rules() {
    const auto& assets = GlobalData::assets;
    if (GlobalData::localData == nullptr || !GlobalData::tableData || !assets || !assets->weaponData) {
        return std::nullopt;
    }
    return FPSWeaponStateRules(*GlobalData::localData, *GlobalData::tableData, *assets->weaponData);
}

// Every slot but sniper and shotgun gives the main weapon. Melee has its own enum type, so AddGuns
// reads that weapon straight from MatchData.
FPSShooterWeaponType CurrentGun(FPSWeaponEquipState slot) {
    switch (slot) {
    case FPSWeaponEquipState::Equip2SniperSlot:
        return MatchData::CurrentSniperWeapon;
    case FPSWeaponEquipState::Equip2ShotgunSlot:
        return MatchData::CurrentShotGunWeapon;
    default:
        return MatchData::CurrentMainWeapon;
    }
}

// While the match's weapon is still the saved default the saved equip mark stands; once the
// player chose another, only that one is selected.
template <class T>
void ApplySelectionRule(MatchWeaponScrollItemData& cell, T weapon, T current, T fallback,
                        MatchWeaponSelectData& slot) {
    // With A as the saved default and B as the match's weapon, A's mark is overwritten with false
    // and B's with true. With A as both, each cell keeps the mark it came with.
    if (current != fallback) {
        cell.isSelect = weapon == current;
    }
    if (cell.isSelect) {
        // The cell is not in the list yet, so the size is the position it will take: with two
        // cells stored, the index becomes 2. If several cells are marked the last one wins; if
        // none is, the index stays 0.
        slot.index = static_cast<int32_t>(slot.datas.size());
    }
}

// Allowed by the running mode; no slot without the mode configuration.
bool SlotEnabled(FPSWeaponEquipState slot) {
    return GlobalData::assets && GlobalData::assets->playerData &&
           GlobalData::IsFunEnabled(GetModeFunctionTypeByWeaponSlot(slot), BattleData::Mode.playMode);
}

engine::Ref<engine::Sprite> Icon(const WeaponBaseItem& weapon) {
    return weapon.weaponIcon.path.empty() ? nullptr
                                          : engine::Resources::Load<engine::Sprite>(weapon.weaponIcon.path);
}

// Needs an existing player, but does nothing while that player has no health manager.
void SetImmortalFlag(bool on) {
    FPSPlayerControl& player = *FPSPlayerControl::Instance();
    if (player.playerHealthMgr) {
        player.playerHealthMgr->isImmortal = on;
    }
}

} // namespace

void MatchSelectWeaponUI::InitSelectUI() {
    AdManager::SetBannerAdVisibled(false);
    SetImmortalFlag(true);
    // Lists and default slot of an earlier opening must go before BuildTabs, which picks a default
    // only while defaultState is UnEquip.
    selectWeaponList.clear();
    defaultState = FPSWeaponEquipState::UnEquip;
    BuildTabs();
    // Relies on melee being the last tab. BuildTabs makes a list only for enabled slots, so
    // finding one here means the tab is shown.
    const bool meleeShown =
        !tabItems.empty() && tabItems.back() && selectWeaponList.contains(tabItems.back()->currentState);
    AddGuns(meleeShown);
    isActive = true;
    remaining = ConfirmSeconds;
    if (progressSlider) {
        progressSlider->SetValueWithoutNotify(1.0f);
    }
    currentSelectTab = nullptr;
    for (const auto& tab : tabItems) {
        if (tab) {
            tab->UpdateItem(tab->currentState == defaultState);
            if (tab->currentState == defaultState) {
                currentSelectTab = tab;
            }
        }
    }
    // If no slot is enabled there is no list to find, and the grid is left as it is.
    UpdateAll(defaultState);
}

void MatchSelectWeaponUI::BuildTabs() {
    if (tabItems.empty()) {
        tabItems = GetComponentsInChildren<MatchSelectItemUI>(true);
    }
    for (const auto& tab : tabItems) {
        if (!tab) {
            continue;
        }
        const bool enabled = SlotEnabled(tab->currentState);
        tab->gameObject()->SetActive(enabled);
        // Assigning replaces the callback of an earlier opening, so reopening does not make one
        // press switch twice.
        tab->onSwitch = [this](engine::Ref<MatchSelectItemUI> item) { OnSwitchTab(std::move(item)); };
        if (!enabled) {
            continue;
        }
        selectWeaponList[tab->currentState] = MatchWeaponSelectData{};
        // The first enabled tab decides the slot shown at opening: with main disabled and sniper
        // enabled, the pick opens on sniper.
        if (defaultState == FPSWeaponEquipState::UnEquip) {
            defaultState = tab->currentState;
        }
    }
}

// Fills the lists BuildTabs made, guns first and then melee weapons from their own table. Without
// the rules the lists stay empty.
void MatchSelectWeaponUI::AddGuns(bool meleeShown) {
    std::optional<FPSWeaponStateRules> rules = Rules();
    if (!rules) {
        return;
    }
    const WeaponInfo& weapons = *GlobalData::assets->weaponData;
    for (const ShooterWeaponItem& gun : weapons.shooterWeapons) {
        // Looked up with find, because operator[] would create a list for a slot the mode has
        // disabled.
        auto slot = selectWeaponList.find(gun.state);
        if (!gun.applyToPVPMode || slot == selectWeaponList.end() ||
            gun.state == FPSWeaponEquipState::Equip2MeleeSlot) {
            continue;
        }
        MatchWeaponScrollItemData cell{
            rules->GetWeaponIsEquip(gun.type), Icon(gun), gun.weaponName, gun.state, gun.type,
            FPSMeleeWeaponType::None};
        // Must run before the push_back, both because it counts the cells stored so far and
        // because the cell is moved from there.
        ApplySelectionRule(cell, gun.type, CurrentGun(gun.state), rules->GetDefaultEquipShotWeapon(gun.state),
                           slot->second);
        slot->second.datas.push_back(std::move(cell));
    }
    if (!meleeShown) {
        return;
    }
    MatchWeaponSelectData& melee = selectWeaponList[FPSWeaponEquipState::Equip2MeleeSlot];
    const FPSMeleeWeaponType fallback =
        rules->GetDefaultEquipMeleeWeapon(FPSWeaponEquipState::Equip2MeleeSlot);
    for (const MeleeWeaponItem& weapon : weapons.meleeWeapons) {
        if (!weapon.IsEquipToSlot(FPSWeaponEquipState::Equip2MeleeSlot)) {
            continue;
        }
        MatchWeaponScrollItemData cell{rules->GetMeleeIsEquip(weapon.type),
                                       Icon(weapon),
                                       weapon.weaponName,
                                       FPSWeaponEquipState::Equip2MeleeSlot,
                                       FPSShooterWeaponType::None,
                                       weapon.type};
        ApplySelectionRule(cell, weapon.type, MatchData::CurrentMeleeWeapon, fallback, melee);
        melee.datas.push_back(std::move(cell));
    }
}

void MatchSelectWeaponUI::OnSwitchTab(engine::Ref<MatchSelectItemUI> tabItem) {
    if (!tabItem) {
        return;
    }
    // Pressing the tab already shown skips the unmarking and just fills the grid again.
    if (currentSelectTab && currentSelectTab != tabItem) {
        currentSelectTab->UpdateItem(false);
    }
    currentSelectTab = tabItem;
    UpdateAll(tabItem->currentState);
}

void MatchSelectWeaponUI::UpdateAll(FPSWeaponEquipState slot) {
    // Set before the grid is touched: the jump below can call OnSelectChange, which finds its list
    // through currentState.
    currentState = slot;
    auto shown = selectWeaponList.find(slot);
    if (!weaponFreeUseScrollView || shown == selectWeaponList.end()) {
        return;
    }
    WeaponFreeUseScrollView& grid = *weaponFreeUseScrollView;
    // Forgets the previous slot's selection, so the same position in the new list can still count
    // as a change.
    grid.Context().SelectedIndex = -1;
    ResetSelect(shown->second.datas);
    grid.OnCellClicked([this](int32_t index) { SelectCell(index); });
    grid.OnSelectionChanged([this](int32_t index) { OnSelectChange(index); });
    // The cells and both callbacks must be in place by now, since the jump selects a cell and may
    // report it at once.
    grid.JumpToCell(shown->second.index, Alignment::Middle);
    grid.RefreshItem();
}

// Leaves the mark on one cell only: index 2 of four cells gives false, false, true, false. An
// index outside the list clears all marks but keeps the stored position, which UpdateAll jumps to
// when the tab is shown again.
void MatchSelectWeaponUI::OnSelectChange(int32_t index) {
    auto shown = selectWeaponList.find(currentState);
    if (shown == selectWeaponList.end()) {
        return;
    }
    MatchWeaponSelectData& slot = shown->second;
    for (size_t i = 0; i < slot.datas.size(); ++i) {
        slot.datas[i].isSelect = static_cast<int32_t>(i) == index;
    }
    if (index >= 0 && index < static_cast<int32_t>(slot.datas.size())) {
        slot.index = index;
    }
    ResetSelect(slot.datas);
}

// A click does not touch the lists directly; the grid selects the cell and answers through
// OnSelectChange if the selection changed.
void MatchSelectWeaponUI::SelectCell(int32_t index) {
    if (weaponFreeUseScrollView) {
        weaponFreeUseScrollView->SelectCell(index);
    }
}

// Takes the cells by value, so the grid gets its own copy and the stored list survives a tab
// switch.
void MatchSelectWeaponUI::ResetSelect(std::vector<MatchWeaponScrollItemData> items) {
    if (weaponFreeUseScrollView) {
        weaponFreeUseScrollView->UpdateData(std::move(items));
    }
}

void MatchSelectWeaponUI::Update() {
    if (!isActive) {
        return;
    }
    // Tested before the time is subtracted, so the pick closes on the Update after the one that
    // used up the time. With 7.5 s left the bar stands at 0.5.
    if (remaining <= 0.0f) {
        CommonClose(true);
        return;
    }
    remaining -= engine::Time::deltaTime();
    if (progressSlider) {
        progressSlider->SetValueWithoutNotify(remaining / ConfirmSeconds);
    }
}

void MatchSelectWeaponUI::CommonClose(bool confirm) {
    if (!isActive) {
        return;
    }
    // Cleared first, so a press that follows the time-out cannot confirm or release a second time.
    isActive = false;
    AdManager::SetBannerAdVisibled(true);
    // On confirming, the flag set at opening is not cleared, as ConfirmLoadout goes on to make the
    // player immortal itself.
    if (confirm) {
        ConfirmLoadout();
    } else {
        SetImmortalFlag(false); // closed from outside: no spawn protection follows
    }
    defaultState = FPSWeaponEquipState::UnEquip;
    PoolManager::ReleaseObject(gameObject());
}

// Reads the choice from MatchData and nothing from the pick, which is why it can be static.
// Without a weapon manager the arming is skipped, but the protection still starts.
void MatchSelectWeaponUI::ConfirmLoadout() {
    GameLog::Step("weapon pick: " + EnumName(MatchData::CurrentMainWeapon) + " " +
                  EnumName(MatchData::CurrentSniperWeapon) + " " + EnumName(MatchData::CurrentShotGunWeapon) +
                  " " + EnumName(MatchData::CurrentMeleeWeapon));
    FPSPlayerControl& player = *FPSPlayerControl::Instance();
    if (player.playerWeaponMgr) {
        player.playerWeaponMgr->PvpSelectWeapon();
    }
    player.SetImmortal(true);
}

void MatchSelectWeaponUI::OnEnable() {
    if (confirmBtn) {
        // Removing first keeps a single registration however often the object is enabled.
        confirmBtn->onClick.RemoveListener(this, &MatchSelectWeaponUI::OnConfirmWeapon);
        confirmBtn->onClick.AddListener(this, &MatchSelectWeaponUI::OnConfirmWeapon);
    }
}

void MatchSelectWeaponUI::OnDisable() {
    if (confirmBtn) {
        confirmBtn->onClick.RemoveListener(this, &MatchSelectWeaponUI::OnConfirmWeapon);
    }
}

} // namespace game
