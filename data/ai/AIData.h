#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "data/config/BotWeaponsDefine.h"
#include "data/enums/AIModelType.h"
#include "data/enums/AIWeaponType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/LevelType.h"

namespace game {

class Config;
struct LevelsDefine;

// The AI numbers a battle's computer-controlled characters share: the level's damage and
// health multipliers, the scaled bot weapon rows, health of soldiers and zombies, damage of
// zombies, bombers, melee fighters and bot grenades, the head-shot bonus and the mapping between
// bot weapons and the player's guns. Made once with the battle state, which hands it the tables
// and refills it at every battle start (InitData) with the battle's level row and mode.
class AIData {
public:
    static constexpr std::string_view HostageName = "Hostage";
    static constexpr std::string_view BotName = "Bot";

    int32_t AIGrenadeDamage = 0;
    int32_t AIGrenadePVPDamage = 0;
    float damageScale = 1.0f;
    float healthScale = 1.0f;

    explicit AIData(const Config& tables) : tables(&tables) {}

    // From the battle's level row: the tower pair in the tower mode, the level pair otherwise.
    void InitData(const LevelsDefine& level, LevelType playMode, bool isPVPMode);

    // The first row of the type, with its two damages scaled; none without a row. The table
    // keeps its own values.
    std::optional<BotWeaponsDefine> GetWeaponData(AIWeaponType type) const;
    // 110 in the arena modes, else the level's share of 220.
    int32_t GetBaseHealth() const;
    int32_t GetZombieHealth(AIModelType model) const;
    static int32_t GetZombieDamage() { return 9999; }
    // A share of the player's maximum health.
    static int32_t GetMeleeDamage(float rate, float playerMaxHealth);
    // The additive head-shot bonus for damage not dealt by the player: 1 for a head shot.
    static float GetDamageScale(bool isHeadshot) { return isHeadshot ? 1.0f : 0.0f; }
    int32_t GetAIGrenadeDamage() const { return pvpMode ? AIGrenadePVPDamage : AIGrenadeDamage; }
    AIWeaponType MappingAIWeapon(FPSShooterWeaponType gun) const;
    FPSShooterWeaponType MappingPlayerWeapon(AIWeaponType type) const;

private:
    const BotWeaponsDefine* FirstRow(AIWeaponType type) const;
    const Config* tables;
    bool pvpMode = false;
};

} // namespace game
