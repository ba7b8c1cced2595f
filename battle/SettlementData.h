#pragma once

#include <cstdint>

namespace game {

struct ModeData;

// The live counters that decide a battle's result, and the after-battle flags the menu reads.
// Part of the battle holder (BattleData::Settlement). Cleared at a battle start, replay and next
// level; kept through a revive and a next round.
struct SettlementData {
    int32_t KillTargetScore = 0; // campaign score: 10 a kill, 20 a head-shot kill
    int32_t KillTargetTotalScore = 0;
    int32_t LevelStar1Score = 0;
    int32_t LevelStar2Score = 0;
    int32_t LevelStar3Score = 0;
    int32_t LevelCrownScore = 0;
    int32_t TCountTotal = 0; // side T bots spawned so far
    int32_t VBCountTotal = 0;
    int32_t TCount = 0; // side T bots alive now
    int32_t VBCount = 0;
    int32_t PvpCountdown = 0; // seconds left of the battle clock
    int32_t KillHeadshotCount = 0;
    int32_t KillCount = 0;
    int32_t PvpTKillCount = 0;
    int32_t PvpVBKillCount = 0;
    int32_t PvpPlayerKillCount = 0;
    int32_t ZombieModePersonCount = 1;
    bool PlayerIsZombie = false;
    int32_t TWinRound = 0;
    int32_t VBWinRound = 0;
    bool PlayerHasC4 = false;
    bool PlayerInstallingC4 = false;
    int32_t PlayerDeathCount = 0;
    bool IsAdRetryGame = false; // the one advertisement continue has been offered
    bool IsGetStarReward = false;
    bool IsPopUpStarReward = false;
    bool IsPopUpUpgrade = false;
    int32_t StarCount = 0;

    // Counters and flags back to a battle's start, the clock from the level and, for a level of
    // the `Levels` table, the star and crown targets (the level's T total x 10 plus 10 a head
    // shot the row asks for; an unlimited T total counts as none).
    void ResetData(const ModeData& mode, int32_t levelRows);
    static int32_t GetKillAIScore(bool headshot) { return headshot ? 20 : 10; }
};

} // namespace game
