#pragma once

#include <cstdint>

namespace game {

// The store's areas, each behind a tab.
enum class StoreTapType : int32_t { RewardAd = 0, WeaponGold = 1, WeaponAd = 2 };

} // namespace game
