#pragma once

#include "data/config/SignInRewardsDefine.h"
#include "data/enums/FPSPropType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/GoodsClassType.h"

#include <cstdint>
#include <optional>

namespace game::sign_in {

// The seven-day sign-in as saved: days claimed so far and whether today's day is claimed (always
// true once all seven are), and the row of the next day while one is left.
struct DayState {
    int32_t progress = 0;
    bool claimedToday = false;
    const SignInRewardsDefine* next = nullptr;
};

// What one day pays: gold, a gun at full energy or props.
struct DayGrant {
    GoodsClassType kind = GoodsClassType::None;
    int32_t value = 0;
    FPSShooterWeaponType gun = FPSShooterWeaponType::None;
    FPSPropType prop = FPSPropType::None;
};

DayState Load();
DayGrant GrantOf(const SignInRewardsDefine& row);
// The gun days' tiles show no count.
bool IsGunDay(const SignInRewardsDefine& row);
// Pays the next day and saves it claimed, all in one transaction; none when today is claimed.
std::optional<DayGrant> ClaimNext();
// The items-received pop-up for a paid day.
void ShowGrant(const DayGrant& grant);

} // namespace game::sign_in
