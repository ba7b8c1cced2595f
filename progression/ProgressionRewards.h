#pragma once

#include <cstdint>
#include <vector>

#include "data/enums/GoodsClassType.h"
#include "data/enums/GoodsType.h"

namespace game {

// One line of the items-received pop-up: the goods class, the weapon, prop or zombie type as
// its value (0 for gold), and the count (1 for a gun or a zombie arm).
struct GrantedGoods {
    GoodsClassType goodsClass = GoodsClassType::None;
    int32_t type = 0;
    int32_t count = 0;
    bool operator==(const GrantedGoods&) const = default;
};

// How a gun the player already owns is paid out.
enum class OwnedGunPayout {
    UnlockGoldCost,    // the `UnlockGoldCost` of its Weapons row (tasks, star track)
    ExchangeGoldCount, // the `ExchangeGoldCount` of its GoodsConfig row (rank rewards)
};

// Grants the menu's rewards by goods class through the wallet, every write at once (the caller
// holds the transaction that also marks the reward claimed): gold, props, a gun at full
// energy and equipped (or gold when owned), a zombie arm equipped; another class is paid as
// gold. Reads the run's tables, saved game and weapons asset (GlobalData).
class ProgressionRewards {
public:
    // Answers what was granted; a goods without a GoodsConfig row grants nothing (logged).
    static std::vector<GrantedGoods> Grant(GoodsType goods, int32_t count, OwnedGunPayout payout);
};

} // namespace game
