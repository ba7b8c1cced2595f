/*
 * Supplies bot and zombie numbers by applying the battle's damage and health multipliers to table
 * rows and base values. InitData picks the multipliers and has to run before the getters reflect a
 * battle; until then both are 1 and the grenade damages are 0. Weapon lookups in both directions
 * scan the bot weapon table, which is held by plain pointer and must outlive this object.
 */
#include "data/ai/AIData.h"

#include "data/config/Config.h"
#include "data/config/DefaultConfigData.h"
#include "data/config/LevelsDefine.h"
#include "platform/engine/math/Mathf.h"

namespace game {

using engine::Mathf;

void AIData::InitData(const LevelsDefine& level, LevelType playMode, bool isPVPMode) {
    const bool tower = playMode == LevelType::Skyscraper;
    damageScale = tower ? level.TowerDamageScale : level.DamageScale;
    healthScale = tower ? level.TowerHealthScale : level.HealthScale;
    // Worked out once here, so a later change to damageScale does not reach the grenades. A scale
    // of 1.2 gives 18, and 120 for the arena value.
    AIGrenadeDamage = Mathf::RoundToInt(damageScale * 15.0f);
    AIGrenadePVPDamage = Mathf::RoundToInt(damageScale * 100.0f);
    pvpMode = isPVPMode;
}

const BotWeaponsDefine* AIData::FirstRow(AIWeaponType type) const {
    for (const BotWeaponsDefine& row : tables->BotWeapons) {
        if (row.Type == type) {
            // Points into the table, so it is valid only as long as the table's rows stay in
            // place.
            return &row;
        }
    }
    return nullptr;
}

std::optional<BotWeaponsDefine> AIData::GetWeaponData(AIWeaponType type) const {
    const BotWeaponsDefine* row = FirstRow(type);
    if (row == nullptr) {
        return std::nullopt;
    }
    BotWeaponsDefine scaled = *row;
    // Scaled from the table row each time, so repeated calls do not compound: a damage of 20 at
    // scale 1.5 is 30 on every call.
    scaled.Damage = Mathf::RoundToInt(damageScale * static_cast<float>(row->Damage));
    scaled.PVPDamage = Mathf::RoundToInt(damageScale * static_cast<float>(row->PVPDamage));
    return scaled;
}

int32_t AIData::GetBaseHealth() const {
    // The arena value ignores the level's multiplier; elsewhere a scale of 1.5 gives 330.
    return pvpMode ? 110 : Mathf::RoundToInt(healthScale * 220.0f);
}

int32_t AIData::GetZombieHealth(AIModelType model) const {
    const auto& base = DefaultConfigData::AIZombieHealth;
    switch (model) {
    case AIModelType::Zombie1:
        return Mathf::RoundToInt(healthScale * static_cast<float>(base[0]));
    case AIModelType::Zombie2:
        return Mathf::RoundToInt(healthScale * static_cast<float>(base[1]));
    case AIModelType::Zombie3:
        return Mathf::RoundToInt(healthScale * static_cast<float>(base[2]));
    default:
        return Mathf::RoundToInt(healthScale * 100.0f);
    }
}

int32_t AIData::GetMeleeDamage(float rate, float playerMaxHealth) {
    return Mathf::RoundToInt(playerMaxHealth * rate);
}

AIWeaponType AIData::MappingAIWeapon(FPSShooterWeaponType gun) const {
    // Several rows may name the same gun; the first in table order wins, so mapping there and back
    // need not return the starting type.
    for (const BotWeaponsDefine& row : tables->BotWeapons) {
        if (row.PlayerWeaponMap == gun) {
            return row.Type;
        }
    }
    return AIWeaponType::None;
}

FPSShooterWeaponType AIData::MappingPlayerWeapon(AIWeaponType type) const {
    const BotWeaponsDefine* row = FirstRow(type);
    // Without a row the result is the enum's zero value.
    return row != nullptr ? row->PlayerWeaponMap : FPSShooterWeaponType{};
}

} // namespace game
