#pragma once

#include <cstdint>
#include <vector>

#include "progression/ProgressionRewards.h"

namespace game {

// One slot of the star track as the screen shows it.
struct StarRewardItemData {
    int32_t index = 0;
    int32_t freeItemID = 0;
    int32_t freeItemCount = 0;
    int32_t ADItemID = 0;
    int32_t ADItemCount = 0;
    int32_t unlockStarCount = 0;  // stars the next slot needs beyond this one
    int32_t currentStarCount = 0; // stars gathered toward the next slot once this one is open
    bool unlocked = false;        // from the star total, not the saved flags
    bool freeItemReceived = false;
    bool ADItemReceived = false;
    bool isShowStar = false; // the last opened slot shows the star progress
};

// The star track (StarReward row 1) over the saved track state: the slots to show and the two
// claims of a slot. A claim writes its grant and its claimed flag in one transaction. Reads the
// run's tables and saved game (GlobalData).
class StarRewardTrack {
public:
    static std::vector<StarRewardItemData> BuildSlots();
    // The goods and counts a reward row grants at a slot's multiplier, as the offer shows them:
    // each `ItemCount` times the multiplier.
    static std::vector<GrantedGoods> Offer(int32_t itemID, int32_t multiplier);
    // Nothing for a slot not opened or already claimed; else what was granted.
    static std::vector<GrantedGoods> ClaimFree(int32_t slot);
    // After the advertisement was watched.
    static std::vector<GrantedGoods> ClaimAd(int32_t slot);
};

} // namespace game
