/*
 * Works out which sign-in day comes next, what it pays, and carries out the claim against the save
 * record. Load turns the saved progress into a state that points at the next table row, and
 * GrantOf turns a row into a concrete grant. ClaimNext joins the two, pays and saves, then returns
 * the grant so that the caller can pass it to ShowGrant. Nothing is cached here: each call reads
 * the save afresh.
 */
#include "ui/menu/signin/SignInDays.h"

#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/menu/hub/SceneUI.h"

#include <algorithm>

namespace game::sign_in {

// With no save record the default state comes back: not claimed, but with no next row. Callers
// therefore have to test `next` as well as `claimedToday`.
DayState Load() {
    DayState state;
    const LocalData* saved = GlobalData::localData;
    if (saved == nullptr) {
        return state;
    }
    state.progress = saved->signInRewardProgress;
    state.claimedToday = saved->isGetSignInRewardToday;
    // Progress doubles as the row index: after 2 claimed days, row 2 (the third) is next. A
    // negative saved value is raised to 0 before the unsigned cast, which would otherwise make it
    // a huge index.
    const std::size_t day = static_cast<std::size_t>(std::max(state.progress, 0));
    if (GlobalData::tableData != nullptr && state.progress < SceneUI::rules.signInRewardMax &&
        day < GlobalData::tableData->SignInRewards.size()) {
        state.next = &GlobalData::tableData->SignInRewards[day];
    } else {
        // With no row left, or no table loaded, the day counts as claimed, so nothing can be
        // claimed.
        state.claimedToday = true;
    }
    return state;
}

DayGrant GrantOf(const SignInRewardsDefine& row) {
    DayGrant grant;
    // Gold and prop days keep the row's value as their amount; the gun days below replace the
    // whole grant, with -1 as its value.
    grant.value = row.RewardValue;
    switch (row.RewardType) {
    case SignInRewardType::Day1Reward:
    case SignInRewardType::Day3Reward:
        grant.kind = GoodsClassType::Gold;
        break;
    case SignInRewardType::Day2Reward:
        grant = {GoodsClassType::Weapon, -1, FPSShooterWeaponType::Famas_Skin2, FPSPropType::None};
        break;
    case SignInRewardType::Day5Reward:
        grant = {GoodsClassType::Weapon, -1, FPSShooterWeaponType::G3SG1_Skin2, FPSPropType::None};
        break;
    case SignInRewardType::Day7Reward:
        grant = {GoodsClassType::Weapon, -1, FPSShooterWeaponType::Gatlin, FPSPropType::None};
        break;
    case SignInRewardType::Day4Reward:
        grant.kind = GoodsClassType::Prop;
        grant.prop = FPSPropType::Grenade;
        break;
    case SignInRewardType::Day6Reward:
        grant.kind = GoodsClassType::Prop;
        grant.prop = FPSPropType::BloodTonic;
        break;
    }
    return grant;
}

bool IsGunDay(const SignInRewardsDefine& row) {
    return GrantOf(row).kind == GoodsClassType::Weapon;
}

std::optional<DayGrant> ClaimNext() {
    const DayState state = Load();
    LocalData* saved = GlobalData::localData;
    // The state was loaded just above, so a second click after a paid claim finds the day taken
    // and pays nothing.
    if (saved == nullptr || state.claimedToday || state.next == nullptr) {
        return std::nullopt;
    }
    const DayGrant grant = GrantOf(*state.next);
    // Progress, the claimed mark and the payment share one batch, so the day is not saved as
    // claimed apart from its reward.
    saved->SaveInOneBatch([&] {
        saved->SaveSignInRewardProgress(state.progress + 1);
        saved->SaveSignInRewardIsGet(true);
        switch (grant.kind) {
        case GoodsClassType::Gold:
            IAPHandle::GetGold(grant.value, true, true);
            break;
        case GoodsClassType::Weapon:
            IAPHandle::GetWeapon(grant.gun, grant.value, true);
            break;
        case GoodsClassType::Prop:
            IAPHandle::GetProp(grant.prop, grant.value, true);
            break;
        case GoodsClassType::Zombie:
        case GoodsClassType::None:
            break;
        }
    });
    return grant;
}

// Only shows the grant; the payment has already been made by ClaimNext.
void ShowGrant(const DayGrant& grant) {
    FPSUIControl& opener = *FPSUIControl::Instance();
    switch (grant.kind) {
    case GoodsClassType::Gold:
        opener.ShowUnlockUI(grant.value, false, nullptr, 0.0f);
        break;
    case GoodsClassType::Weapon:
        opener.ShowUnlockUI(grant.gun, nullptr, grant.value, 0.0f);
        break;
    case GoodsClassType::Prop:
        opener.ShowUnlockUI(grant.prop, nullptr, grant.value, 0.0f);
        break;
    case GoodsClassType::Zombie:
    case GoodsClassType::None:
        break;
    }
}

} // namespace game::sign_in
