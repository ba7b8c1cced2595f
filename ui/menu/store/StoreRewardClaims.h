#pragma once

#include "data/config/StoreRewardDefine.h"
#include "data/enums/FPSPropType.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace game::store_reward {

// What one claim of a store reward row paid: gold (prop None) or that many props.
struct Grant {
    FPSPropType prop = FPSPropType::None;
    int32_t value = 0;
};

// Whether the row is claimed for free (ReceiveType 0 or less) or after an advertisement.
bool IsFree(const StoreRewardDefine& row);
// Claims of the row today: 0 once the saved claims' day has ended, even before it is rolled.
int32_t ClaimsToday(const StoreRewardDefine& row);
bool IsAtLimit(const StoreRewardDefine& row);
// Counts one claim and pays it: a new day's claims are cleared first, and the count, its day
// stamp and the reward are saved in one transaction. None at the limit (nothing changes).
std::optional<Grant> Claim(const StoreRewardDefine& row);
// The items-received pop-up for a paid claim; onClosed runs when it closes.
void ShowGrant(const Grant& grant, std::function<void()> onClosed);

} // namespace game::store_reward
