#pragma once

#include "battle/GameOverState.h"
#include "battle/MatchData.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/GoodsType.h"
#include "services/analytics/LogLevelResult.h"

#include <array>
#include <cstdint>
#include <vector>

namespace game {

// What the campaign result works out of a finished battle and the level's saved record.
struct CampaignResult {
    bool isWin = false;
    std::array<bool, 3> prevGetStar{}; // the saved record had at least 1, 2, 3 stars
    bool prevGetCrown = false;
    std::array<bool, 3> currGetStar{}; // earned in this battle
    bool currGetCrown = false;
    std::array<bool, 3> firstGetStar{}; // earned for the first time (they pay)
    bool firstGetCrown = false;
    int32_t stars = 0; // settled star count (0 on a loss)
    int32_t killTarget = 0;
    int32_t killCount = 0;
    int32_t killHeadshot = 0;
    int32_t gold = 0; // kills, head shots and the first-time star and crown rewards

    // the weapon-energy step (only with a first first star and a gun left to unlock)
    bool isShowWeaponAni = false;
    bool isUnlockWeapon = false;
    FPSShooterWeaponType unlockWeaponType = FPSShooterWeaponType::None;
    int32_t weaponEnergyBefore = 0;
    int32_t weaponEnergyCost = 0;
    int32_t weaponPrgsTargetCount = 0;
    float weaponPrgsTargetMax = 0.0f;
};

// What the arena result works out: the player's side and coins and every record, ranked.
struct ArenaResult {
    GameOverState pvpState = GameOverState::None;
    LogLevelResult matchRes = LogLevelResult::failure;
    MatchKDData player; // the player's record under the saved name
    int32_t goldCount = 0;
    std::vector<MatchKDData> allKDs; // by kills descending, equal kills by deaths ascending
    std::vector<MatchKDData> blueKDs, redKDs;
};

// One reward of a tower floor as its result shows it.
struct TowerReward {
    GoodsType goods = GoodsType::None;
    int32_t count = 0;
};

struct TowerResult {
    bool isWin = false;
    int32_t floor = 0;                // the saved floor the battle was fought on
    std::vector<TowerReward> rewards; // at most six
};

// The money side of the result screens: each works out what the battle earned and writes it in
// one save transaction with the battle's settlement (BattleData::SettlementData), so a crash or
// a quick tap can neither keep the pay without the settlement nor the reverse. Reads the battle
// state, the run's tables and the saved game (GlobalData). Main thread only.
class BattleResSettlement {
public:
    // campaign: stars, crown and gold; then the gold, the first-time rewards, the weapon energy
    // (or the unlock and equip) and the settlement together
    static CampaignResult ComputeCampaign(GameOverState state);
    static void SettleCampaign(CampaignResult& result);

    // arena: the coins of MatchData::GetRewardCoin; settled with the coins in one transaction
    static ArenaResult ComputeArena(GameOverState state);
    static void SettleArena(const ArenaResult& result);
    // The player's winning state: VBWin in the zombie mode or on side VB, else TERWin.
    static GameOverState PlayerWinState();

    // tower: the rewards of the saved floor, read before the settlement moves it; on a win
    // granted (at most six) with the settlement that advances the floor
    static TowerResult SettleTower(GameOverState state);

    static constexpr std::size_t TowerRewardSlots = 6;
};

} // namespace game
