/*
 * Fills one slot's row with the equipped weapon and moves its experience bar from the value before
 * the battle to the saved one. InitUI looks up the weapon, its kills and its saved record, then
 * takes one of three ways: without a record the row ends at once, at the top level it shows the
 * full mark and no bar, otherwise StartBar sets up the run. Update advances the bar while
 * updateProgress is set, and AniEndUI is the shared end that draws the final values and calls
 * aniEnd. Set aniEnd before InitUI, because InitUI can end the row before it returns.
 */
#include "ui/menu/upgrade/WeaponUpgradeItem.h"

#include "battle/BattleData.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/weapons/MeleeWeaponItem.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Resources.h"
#include "weapons/state/FPSWeaponStateRules.h"
#include "weapons/upgrade/WeaponUpgradeLevels.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace game {

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) {
        go->SetActive(on);
    }
}

// The definition of the weapon equipped in `slot`: a gun for the main, sniper and shotgun slots,
// the melee weapon for the melee slot, none otherwise or outside a run.
const WeaponBaseItem* EquippedWeapon(FPSWeaponEquipState slot) {
    std::optional<FPSWeaponStateRules> rules = FPSWeaponStateRules::OfRun();
    if (!rules) {
        return nullptr;
    }
    switch (slot) {
    case FPSWeaponEquipState::Equip2MainSlot:
    case FPSWeaponEquipState::Equip2SniperSlot:
    case FPSWeaponEquipState::Equip2ShotgunSlot:
        return GlobalData::GetWeaponCfg(rules->GetDefaultEquipShotWeapon(slot));
    case FPSWeaponEquipState::Equip2MeleeSlot:
        return GlobalData::GetWeaponCfg(rules->GetDefaultEquipMeleeWeapon(slot));
    default:
        return nullptr;
    }
}

// Counts the kills of the last battle that match both the weapon type and the slot; without a
// weapon or without tables the answer is 0.
int32_t KillsWith(FPSWeaponEquipState slot, KillWeaponType type) {
    if (type == KillWeaponType::None || !GlobalData::tableData) {
        return 0;
    }
    const auto& kills = BattleData::BattleEndTask.killEnemyDatas;
    return static_cast<int32_t>(std::count_if(kills.begin(), kills.end(), [&](const KillEnemyData& kill) {
        return kill.killWeaponType == type && kill.EquipState(*GlobalData::tableData) == slot;
    }));
}

// The saved upgrade record of a weapon that has upgrade levels; null for one without a row.
WeaponUpgradeSingleData* FindRecord(KillWeaponType type) {
    LocalData* saved = GlobalData::localData;
    if (saved == nullptr || !GlobalData::tableData ||
        WeaponUpgradeSingleLevels::FindRow(*GlobalData::tableData, type) == nullptr) {
        return nullptr;
    }
    // Taken by reference, so the returned pointer leads to the live record inside the save, not to
    // a copy.
    auto& records = saved->weaponUpgradeState.weaponUpgradeDatas;
    auto found = records.find(type);
    return found != records.end() ? &found->second : nullptr;
}

} // namespace

void WeaponUpgradeItem::InitUI() {
    Show(upgradeableGo, false);
    // The row is reused, so what the last showing left is cleared. A stale canUpgrade would light
    // the upgrade mark of a weapon without levels, since AniEndUI shows the mark from it.
    killCount = currentExp = 0;
    speed = target = 0.0f;
    updateProgress = false;
    canUpgrade = false;

    const WeaponBaseItem* weapon = EquippedWeapon(state);
    killWeaponType = weapon != nullptr ? weapon->weaponKillType : KillWeaponType::None;
    killCount = KillsWith(state, killWeaponType);
    if (weaponIcon) {
        weaponIcon->sprite = weapon != nullptr && !weapon->weaponIcon.empty()
                                 ? engine::Resources::Load<engine::Sprite>(weapon->weaponIcon.path)
                                 : nullptr;
    }
    SetText(weaponName, weapon != nullptr ? weapon->weaponName : "");

    WeaponUpgradeSingleData* record = FindRecord(killWeaponType);
    if (weaponLevel) {
        weaponLevel->gameObject()->SetActive(record != nullptr);
    }
    if (record == nullptr) {
        // no levels to show: the row ends at once with its icon and name alone
        ShowBar(false, false);
        // A maxExp of 0 makes AniEndUI leave the hidden bar and its text alone.
        maxExp = targetExp = 0;
        AniEndUI();
        return;
    }
    // A record is found only when tableData is set, so it can be dereferenced here without another
    // test.
    WeaponUpgradeSingleLevels levels(*record, *GlobalData::tableData);
    SetText(weaponLevel, "Lv." + std::to_string(record->currentLevel));
    const bool full = levels.GetMaxLevel() == record->currentLevel;
    ShowBar(!full, full);
    if (!full) {
        StartBar(levels);
    }
}

void WeaponUpgradeItem::ShowBar(bool bar, bool fullLevel) {
    Show(fullLevelGo, fullLevel);
    Show(slider ? slider->gameObject() : nullptr, bar);
    Show(progressText ? progressText->gameObject() : nullptr, bar);
}

void WeaponUpgradeItem::StartBar(const WeaponUpgradeSingleLevels& levels) {
    canUpgrade = levels.CanUpgrade();
    targetExp = levels.GetCurrentExp();
    // The saved experience is taken to hold this battle's kills already, one point each. With 50
    // saved, 20 kills and a totalTime of 2, the bar starts at 30 and gains 10 a second.
    previousExp = targetExp - killCount;
    maxExp = levels.GetTotalExp();
    speed = totalTime > 0.0f ? static_cast<float>(killCount) / totalTime : 0.0f;
    target = static_cast<float>(previousExp);
    ShowProgress(previousExp);
    // Without kills or with a totalTime of 0 the speed is 0 and there is nothing to animate, so
    // the row reports its end right away.
    if (killCount > 0 && speed > 0.0f) {
        updateProgress = true;
    } else {
        AniEndUI();
    }
}

// experience per second, so the run lasts `totalTime` whatever the frame rate
void WeaponUpgradeItem::Update() {
    if (!updateProgress) {
        return;
    }
    // Unscaled time keeps the bar moving when the game's time scale is slowed or zero.
    target += speed * engine::Time::unscaledDeltaTime();
    // Tested before drawing, so a long frame never shows more than targetExp; AniEndUI draws the
    // exact end value.
    if (target >= static_cast<float>(targetExp)) {
        AniEndUI();
        return;
    }
    currentExp = static_cast<int32_t>(std::lround(target));
    SetText(progressText, std::to_string(currentExp) + "/" + std::to_string(maxExp));
    if (slider && maxExp > 0) {
        // Experience may pass the threshold: 120 of 100 keeps the bar at 1 while the text reads
        // "120/100". The bar uses the unrounded target and so moves between whole points.
        slider->SetValue(std::min(1.0f, target / static_cast<float>(maxExp)));
    }
}

void WeaponUpgradeItem::AniEndUI() {
    updateProgress = false;
    currentExp = targetExp;
    Show(upgradeableGo, canUpgrade);
    if (maxExp > 0) {
        ShowProgress(targetExp);
    }
    // The callback leaves the member before it runs, so a second AniEndUI, as when skip is pressed
    // after this bar has ended, does not report again.
    if (std::function<void()> callback = std::exchange(aniEnd, nullptr)) {
        callback();
    }
}

// "exp/threshold" and the bar, full once the experience passes the threshold
void WeaponUpgradeItem::ShowProgress(int32_t exp) {
    SetText(progressText, std::to_string(exp) + "/" + std::to_string(maxExp));
    if (slider) {
        // The test for maxExp <= 0 comes first and keeps the division away from zero; 30 of 120
        // gives 0.25.
        slider->SetValue(maxExp <= 0 || exp >= maxExp ? 1.0f
                                                      : static_cast<float>(exp) / static_cast<float>(maxExp));
    }
}

void WeaponUpgradeItem::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
