#pragma once

#include <map>
#include <string>

#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/FPSWeaponType.h"
#include "data/enums/KillWeaponType.h"
#include "data/enums/WeaponAttributeType.h"

namespace game {

class Config;
class PlayerInfo;
class WeaponInfo;
struct WeaponUpgradeState;

// The percent bonuses one weapon's bought levels give, per attribute.
struct WeaponAttributeValue {
    std::map<WeaponAttributeType, float> weaponAttributeValueData;
    void SetValue(WeaponAttributeType attribute, float value) { weaponAttributeValueData[attribute] = value; }
};

// Upgrade levels turned into numbers: the per-battle cache of percent bonuses the battle reads,
// and the values, bar fills and texts of the weapon screens. Percents are fractions (0.25 for
// 25 %). Refers to the tables, assets and saved upgrade state it is given (they must outlive it).
class WeaponAttributeData {
public:
    WeaponAttributeData(const Config& tables, const WeaponInfo& weapons, const PlayerInfo& player,
                        const WeaponUpgradeState& upgrades);

    // Empties the cache (every battle start).
    void ClearData() { weaponAttributeValueData.clear(); }
    // Cached at first read: levels bought during a battle count from the next one.
    float GetWeaponAttributePercent(KillWeaponType kill, WeaponAttributeType attribute);
    float GetWeaponAttributePercentData(KillWeaponType kill, WeaponAttributeType attribute,
                                        bool isNextLevel) const;
    FPSWeaponType GetFPSLevelWeaponTypeByKillWeaponType(KillWeaponType kill) const;
    FPSWeaponEquipState GetWeaponEquipTypeTypeByKillWeaponType(KillWeaponType kill) const;

    // screen values (attack speed in seconds per attack)
    float GetWeaponAttributeValue(KillWeaponType kill, WeaponAttributeType attribute, bool isNextLevel) const;
    float GetWeaponAttributeAddedValue(KillWeaponType kill, WeaponAttributeType attribute) const;
    float GetWeaponAttributeProgress(KillWeaponType kill, WeaponAttributeType attribute,
                                     bool isNextLevel) const;
    std::string GetWeaponAttributeString(KillWeaponType kill, WeaponAttributeType attribute,
                                         bool isNextLevel) const;

    const std::map<KillWeaponType, WeaponAttributeValue>& Cache() const { return weaponAttributeValueData; }

private:
    std::string ValueText(KillWeaponType kill, WeaponAttributeType attribute, float value) const;
    float BarFill(KillWeaponType kill, WeaponAttributeType attribute, float value, float percent) const;

    const Config& tables;
    const WeaponInfo& weapons;
    const PlayerInfo& player;
    const WeaponUpgradeState& upgrades;
    std::map<KillWeaponType, WeaponAttributeValue> weaponAttributeValueData;
};

} // namespace game
