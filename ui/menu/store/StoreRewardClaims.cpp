/*
 * Counts and pays the claims of the daily reward rows, with today's counts kept in the local save.
 * Callers test IsAtLimit, pay with Claim and pass its result to ShowGrant.
 */
#include "ui/menu/store/StoreRewardClaims.h"

#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"
#include "ui/battle/FPSUIControl.h"

#include <utility>

namespace game::store_reward {

bool IsFree(const StoreRewardDefine& row) {
    return row.ReceiveType <= 0;
}

int32_t ClaimsToday(const StoreRewardDefine& row) {
    const LocalData* saved = GlobalData::localData;
    if (saved == nullptr || saved->IsStoreRewardDayPast()) {
        return 0;
    }
    return saved->storeRewardData.GetRewardState(row.ID);
}

bool IsAtLimit(const StoreRewardDefine& row) {
    // A limit of 0 is reached with no claims at all. Without a save the count reads 0, so a
    // positive limit looks open here and Claim's own null test does the refusing.
    return ClaimsToday(row) >= row.LimitCount;
}

std::optional<Grant> Claim(const StoreRewardDefine& row) {
    LocalData* saved = GlobalData::localData;
    if (saved == nullptr || IsAtLimit(row)) {
        return std::nullopt;
    }
    const Grant grant{row.RewardTyps, row.RewardValues};
    saved->SaveInOneBatch([&] {
        // Must precede the count: a finished day's claims read as 0 in the limit test but are
        // still stored, so a stored 3 would otherwise grow to 4 instead of starting at 1.
        saved->RollStoreRewardDay();
        saved->storeRewardData.AddRewardState(row.ID);
        saved->SaveRewardData();
        if (grant.prop == FPSPropType::None) {
            IAPHandle::GetGold(grant.value, true, true);
        } else {
            IAPHandle::GetProp(grant.prop, grant.value, true);
        }
    });
    return grant;
}

void ShowGrant(const Grant& grant, std::function<void()> onClosed) {
    FPSUIControl& opener = *FPSUIControl::Instance();
    if (grant.prop == FPSPropType::None) {
        opener.ShowUnlockUI(grant.value, false, std::move(onClosed), 0.0f);
    } else {
        opener.ShowUnlockUI(grant.prop, std::move(onClosed), grant.value, 0.0f);
    }
}

} // namespace game::store_reward
