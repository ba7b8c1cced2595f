#pragma once

#include <cstdint>

namespace game {

// The fixed gold amounts of the advertisement offers, shared by the screens that make them and
// the game data that names them.
struct RewardGoldAmounts {
    static constexpr int32_t WatchAdGetGoldValue = 1200;    // a purchase short of gold
    static constexpr int32_t MultipleRewardGoldCount = 600; // one share of the reward multiplier
};

} // namespace game
