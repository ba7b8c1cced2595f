/*
 * Turns a weapon's saved upgrade level into percent bonuses, and those into stat values, bar fills
 * and texts. GetWeaponAttributePercentData sums the upgrade row's entries up to the level;
 * GetWeaponAttributeValue applies that fraction to the weapon's base stat, and the progress,
 * difference and text methods build on the value. Those paths compute afresh on each call, while
 * GetWeaponAttributePercent alone goes through the cache, which holds its first answer until
 * ClearData.
 */
#include "weapons/upgrade/WeaponAttributeData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/assets/PlayerInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/records/WeaponUpgradeState.h"
#include "weapons/upgrade/WeaponUpgradeLevels.h"

namespace game {

namespace {

// To the nearest whole number, halves to the even one.
float RoundEven(float value) {
    // nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives
    // 4.
    return std::nearbyint(value);
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// value / max clamped; a zero maximum fills the bar.
float Fill(float value, float max) {
    return max == 0.0f ? 1.0f : Clamp01(value / max);
}

std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

std::string WholeNumber(float value) {
    // The cast drops the fraction instead of rounding, so 12.9 prints as 12.
    return std::to_string(static_cast<long long>(value));
}

} // namespace

WeaponAttributeData::WeaponAttributeData(const Config& tables, const WeaponInfo& weapons,
                                         const PlayerInfo& player, const WeaponUpgradeState& upgrades)
    : tables(tables), weapons(weapons), player(player), upgrades(upgrades) {}

float WeaponAttributeData::GetWeaponAttributePercent(KillWeaponType kill, WeaponAttributeType attribute) {
    // Returns before the cache is touched, so a weapon without a kind leaves no entry behind.
    if (kill == KillWeaponType::None || GetFPSLevelWeaponTypeByKillWeaponType(kill) == FPSWeaponType::None) {
        return 0.0f;
    }
    // Creates the weapon's empty entry on its first read; attributes are then added one at a time
    // as they are asked for.
    WeaponAttributeValue& cached = weaponAttributeValueData[kill];
    auto found = cached.weaponAttributeValueData.find(attribute);
    if (found != cached.weaponAttributeValueData.end()) {
        return found->second;
    }
    float percent = GetWeaponAttributePercentData(kill, attribute, false);
    cached.SetValue(attribute, percent);
    return percent;
}

float WeaponAttributeData::GetWeaponAttributePercentData(KillWeaponType kill, WeaponAttributeType attribute,
                                                         bool isNextLevel) const {
    // The level test also protects the cast below, where a negative level would wrap to a huge
    // count.
    auto record = upgrades.weaponUpgradeDatas.find(kill);
    if (record == upgrades.weaponUpgradeDatas.end() || record->second.currentLevel < 0) {
        return 0.0f;
    }
    const WeaponUpgradeDefine* row = WeaponUpgradeSingleLevels::FindRow(tables, kill);
    if (!row) {
        return 0.0f;
    }
    std::size_t levels = static_cast<std::size_t>(record->second.currentLevel + (isNextLevel ? 1 : 0));
    // Stops at the shorter list, so a level past the end adds nothing. With attributes damage,
    // speed, damage and values 10, 5, 15, level 2 sums 10 for damage, giving 0.1; the next level
    // also takes in the 15, giving 0.25.
    std::size_t end = std::min({levels, row->AddtionalValue.size(), row->Attribute.size()});
    float sum = 0.0f;
    for (std::size_t i = 0; i < end; ++i) {
        if (row->Attribute[i] == attribute) {
            sum += row->AddtionalValue[i];
        }
    }
    return sum / 100.0f;
}

FPSWeaponType WeaponAttributeData::GetFPSLevelWeaponTypeByKillWeaponType(KillWeaponType kill) const {
    const WeaponBaseItem* item = weapons.GetBaseData(kill);
    return item ? item->weaponType : FPSWeaponType::None;
}

FPSWeaponEquipState WeaponAttributeData::GetWeaponEquipTypeTypeByKillWeaponType(KillWeaponType kill) const {
    const WeaponBaseItem* item = weapons.GetBaseData(kill);
    return item ? item->state : FPSWeaponEquipState::UnEquip;
}

float WeaponAttributeData::GetWeaponAttributeValue(KillWeaponType kill, WeaponAttributeType attribute,
                                                   bool isNextLevel) const {
    float p = GetWeaponAttributePercentData(kill, attribute, isNextLevel);
    const ShooterWeaponItem* gun = weapons.GetShooterWeaponDataByKillWeaponType(kill);
    // Melee data is looked up only when there is no firearm, so at most one of the two pointers is
    // set and the cases below can test either.
    const MeleeWeaponItem* melee = gun ? nullptr : weapons.GetMeleeWeaponDataByKillWeaponType(kill);
    const WeaponBaseItem* held = gun ? static_cast<const WeaponBaseItem*>(gun) : melee;
    switch (attribute) {
    case WeaponAttributeType::WeaponDamage:
        // A base of 10 with a bonus of 0.25 makes 12.5, which rounds to 12. Damage, health and
        // clip size are rounded; distance, speed and time keep their fraction.
        return held ? RoundEven((p + 1.0f) * static_cast<float>(held->damageMin)) : 0.0f;
    case WeaponAttributeType::MaxHealth:
        return melee ? RoundEven((p + 1.0f) * static_cast<float>(melee->health)) : 0.0f;
    case WeaponAttributeType::CartridgeMax:
        return gun ? RoundEven((p + 1.0f) * static_cast<float>(gun->clipSize)) : 0.0f;
    case WeaponAttributeType::AttackDistance:
        return melee ? melee->attackDistance * (p + 1.0f) : 0.0f;
    case WeaponAttributeType::MovingSpeed:
        return held ? held->weaponMoveSpeed * (p + 1.0f) : 0.0f;
    case WeaponAttributeType::AttackSpeed:
        if (melee) {
            // The value is a duration, so the bonus shortens it: 0.8 s with 0.25 becomes 0.6 s.
            return melee->attackTime * (1.0f - p);
        }
        // A firearm's time per shot is the sum of three phases, and the bonus shortens all of them
        // alike.
        return gun ? (gun->fireTime + gun->fireIdleTime + gun->pullBlotTime) * (1.0f - p) : 0.0f;
    default:
        return 0.0f;
    }
}

float WeaponAttributeData::GetWeaponAttributeAddedValue(KillWeaponType kill,
                                                        WeaponAttributeType attribute) const {
    float current = GetWeaponAttributeValue(kill, attribute, false);
    float next = GetWeaponAttributeValue(kill, attribute, true);
    // Durations are compared as rates, so a faster weapon shows a gain: from 0.5 s to 0.4 s is 2.5
    // - 2 = 0.5 attacks per second more. The zero test keeps a weapon without a time from dividing
    // by zero.
    if (attribute == WeaponAttributeType::AttackSpeed) {
        return current == 0.0f || next == 0.0f ? 0.0f : 1.0f / next - 1.0f / current;
    }
    return attribute == WeaponAttributeType::None ? 0.0f : next - current;
}

float WeaponAttributeData::GetWeaponAttributeProgress(KillWeaponType kill, WeaponAttributeType attribute,
                                                      bool isNextLevel) const {
    // The percent travels along with the value because the clip bar works from the unrounded size.
    return BarFill(kill, attribute, GetWeaponAttributeValue(kill, attribute, isNextLevel),
                   GetWeaponAttributePercentData(kill, attribute, isNextLevel));
}

float WeaponAttributeData::BarFill(KillWeaponType kill, WeaponAttributeType attribute, float value,
                                   float percent) const {
    // The maximum depends on the weapon's slot as well as the attribute; a weapon without base
    // data is looked up as UnEquip.
    float max = player.GetAttributeMax(attribute, GetWeaponEquipTypeTypeByKillWeaponType(kill));
    const ShooterWeaponItem* gun = weapons.GetShooterWeaponDataByKillWeaponType(kill);
    const MeleeWeaponItem* melee = gun ? nullptr : weapons.GetMeleeWeaponDataByKillWeaponType(kill);
    switch (attribute) {
    case WeaponAttributeType::WeaponDamage:
    case WeaponAttributeType::MovingSpeed:
        return gun || melee ? Fill(value, max) : 0.0f;
    case WeaponAttributeType::MaxHealth:
        // Health is measured against a fixed scale, not the looked-up maximum: 550 fills half the
        // bar.
        return Clamp01(value / 1100.0f);
    case WeaponAttributeType::CartridgeMax:
        // Recomputed from the percent to skip the rounding in the value: a clip of 30 with 0.25
        // counts as 37.5 here, though the value is 38.
        return gun ? Fill((percent + 1.0f) * static_cast<float>(gun->clipSize), max) : 0.0f;
    case WeaponAttributeType::AttackDistance:
        // Also a fixed scale, in the metres ValueText prints: 2.1 fills 0.4 of the bar.
        return Clamp01(value / 5.25f);
    case WeaponAttributeType::AttackSpeed:
        if (melee) {
            return Fill(value, max);
        }
        if (!gun) {
            return 0.0f;
        }
        // Seconds become shots per second before the comparison: 0.1 s is 10, which against a
        // maximum of 20 gives 0.5. Clamping the time first keeps the rate between 0.5 and 20 and
        // rules out a division by zero.
        return max == 0.0f ? 1.0f : (1.0f / std::clamp(value, 0.05f, 2.0f)) / max;
    default:
        return 0.0f;
    }
}

std::string WeaponAttributeData::ValueText(KillWeaponType kill, WeaponAttributeType attribute,
                                           float value) const {
    switch (attribute) {
    case WeaponAttributeType::WeaponDamage:
    case WeaponAttributeType::MaxHealth:
        return WholeNumber(value);
    case WeaponAttributeType::CartridgeMax: {
        const ShooterWeaponItem* gun = weapons.GetShooterWeaponDataByKillWeaponType(kill);
        int32_t ammoCount = gun ? gun->ammoCount : 0;
        // Clip size, then the clip size times ammoCount: 30 with an ammoCount of 4 reads 30/120.
        return WholeNumber(value) + "/" + WholeNumber(value * static_cast<float>(ammoCount));
    }
    case WeaponAttributeType::AttackDistance:
        return OneDecimal(value) + "m ";
    case WeaponAttributeType::MovingSpeed:
        return WholeNumber(std::trunc(value)) + "cm/s";
    case WeaponAttributeType::AttackSpeed:
        // Seconds per attack are shown as attacks per second, so 0.4 reads 2.5/s; a zero time
        // reads 0.0/s.
        return OneDecimal(value == 0.0f ? 0.0f : 1.0f / value) + "/s";
    default:
        return {};
    }
}

std::string WeaponAttributeData::GetWeaponAttributeString(KillWeaponType kill, WeaponAttributeType attribute,
                                                          bool isNextLevel) const {
    float current = GetWeaponAttributeValue(kill, attribute, false);
    std::string text = ValueText(kill, attribute, current);
    // ValueText returns an empty text for an attribute it does not show, and no next value is then
    // appended.
    if (!isNextLevel || text.empty()) {
        return text;
    }
    float next = GetWeaponAttributeValue(kill, attribute, true);
    // Speed is compared as printed, without its fraction: 350.2 and 350.9 both read 350cm/s, so
    // the text is not doubled.
    bool differs = attribute == WeaponAttributeType::MovingSpeed ? std::trunc(next) != std::trunc(current)
                                                                 : next != current;
    return differs ? text + "\u2014\u2014" + ValueText(kill, attribute, next) : text;
}

} // namespace game
