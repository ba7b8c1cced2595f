#pragma once

#include "data/ai/AIInfoData.h"
#include "data/config/BotsDefine.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/FactionType.h"
#include "data/enums/LevelType.h"
#include "data/enums/SceneType.h"
#include "data/level/AISingleTData.h"
#include "data/level/LevelPVPData.h"
#include "platform/kit/damage/DamageInfo.h"

#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

// Participants per side of an arena match.
enum class PVPMatchMode : int32_t { OneVOne = 1, ThreeVThree = 3, FiveVFive = 5, Crowd = 25 };

// One bot's (or the player's) record in a match.
struct MatchKDData {
    int32_t killCount = 0;
    int32_t deathCount = 0;
    std::string name;
    bool isT = false;
    int32_t order = 0;
    bool hasBomb = false;
    bool isDead = false;
    bool isZombie = false;

    void LogKill(int32_t count) { killCount += count; }
    void LogDeath(int32_t count) {
        isDead = true;
        deathCount += count;
    }
};

// The match-making could not fill the roster (too few rows in the `Bots` table).
class MatchRosterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arena match: the map, the player's weapon pick, and the roster of bots of both sides
// with their records and respawn queues. Filled by the match-making screen before an arena
// battle, read by the arena modes, the player and the result screen. Kill credit goes by the
// damage record's attacker: the player, or the roster entry of the body that dealt it.
class MatchData {
public:
    static constexpr int32_t SelectWepaponTime = 15;
    static constexpr float MatchBotTimeMin = 1.0f;
    static constexpr float MatchBotTimeMax = 6.0f;
    static constexpr float MatchCompleteWaitTime = 1.0f;

    static inline FPSShooterWeaponType CurrentMainWeapon = FPSShooterWeaponType::MP5;
    static inline FPSShooterWeaponType CurrentSniperWeapon = FPSShooterWeaponType::SSG08;
    static inline FPSShooterWeaponType CurrentShotGunWeapon = FPSShooterWeaponType::Remington_870;
    static inline FPSMeleeWeaponType CurrentMeleeWeapon = FPSMeleeWeaponType::Dagger;
    static inline LevelPVPData PvpModeData;
    static inline float MatchBotTimeCurrent = 1.0f;
    static inline std::map<std::string, BotsDefine> tBotsInfo, vbBotsInfo;
    static inline std::map<std::string, MatchKDData> tKDDatas, vbKDDatas;
    static inline std::map<std::string, AIInfoData> matchTDatas, matchVBDatas, matchZombieDatas;
    static inline std::deque<std::string> deathT, deathVB, deathZombie;
    static inline FactionType currentFactionType = FactionType::VB;

    // Builds the roster: 2 x mode - 1 bots, the player's side one short; for the bomb mode the
    // bomb sites are the map's areas at list index 20 and 21. Throws MatchRosterError (naming
    // the table) when the `Bots` table has too few rows.
    static void InitData(PVPMatchMode mode, SceneType map, LevelType modeType, FactionType type);
    // The pick from the equipped weapons of each kind the mode allows; None for the others.
    static void UpdateWeaponType(LevelType modeType);
    // `count` distinct rows of the `Bots` table in random order; MatchRosterError when it has fewer.
    static std::vector<BotsDefine> GetRandomBotsInfo(int32_t count);
    // A new spawn entry of the match's map for a side (VB, or T for any other): where the
    // player of that side spawns.
    static AISingleTData GetRandomAIData(FactionType faction);

    static bool SpwanTCondition() { return !deathT.empty(); }
    static bool SpwanVBCondition() { return !deathVB.empty(); }
    static bool SpwanZombieCondition() { return !deathZombie.empty(); }
    // A zombie spawn entry of the map (zombie mode).
    static AISingleTData GetRandomZombie();

    // Which roster bot a spawned body is (its instance id), so that its hits are credited to it.
    static void BindBody(int32_t instanceId, const std::string& name);
    // The roster name of the body that dealt a hit; empty for the player, hazards and strangers.
    static std::string AttackerName(const kit::Attacker& attacker);

    // A bot of `faction` named `deathName` died of `damage`; in the free-for-all a kill by a bot
    // of its own side counts too.
    static void CheckSettlementData(FactionType faction, const kit::DamageInfo& damage,
                                    const std::string& deathName);
    // The player died of `damage`.
    static void CheckSettlementPlayerData(const kit::DamageInfo& damage);
    static int32_t GetMaxKillCount();
    static int32_t GetRewardCoin(const MatchKDData& data, bool isWin);

private:
    static constexpr std::size_t BombSiteAIndex = 20;
    static constexpr std::size_t BombSiteBIndex = 21;
    static void SetBombSites();
    // The kill of a bot of side T (`victimIsT`) or VB, or of the player, by a roster bot goes to
    // the killer's record and its side's total: a bot of the other side, or in the free-for-all
    // also one of the victim's own side (not the victim itself). False when nobody is credited.
    static bool CreditKill(const kit::DamageInfo& damage, bool victimIsT, const std::string& victimName);

    static inline std::map<int32_t, std::string> bodyNames;
};

} // namespace game
