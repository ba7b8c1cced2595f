#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// How a weapon is obtained; a `Default` weapon starts unlocked and equipped.
// Values are stored in tables, saved games and content: never renumber.
enum class WeaponUnlockType : int32_t {
    Default = 0,
    Energy = 1,
    SignIn = 2,
    Ammo = 3,
    Ad = 4,
    StartReward = 5,
    Rank = 6,
    Task = 9,
};

template <> struct EnumTraits<WeaponUnlockType> {
    static constexpr std::array<EnumEntry<WeaponUnlockType>, 8> entries{{
        {WeaponUnlockType::Default, "Default"},
        {WeaponUnlockType::Energy, "Energy"},
        {WeaponUnlockType::SignIn, "SignIn"},
        {WeaponUnlockType::Ammo, "Ammo"},
        {WeaponUnlockType::Ad, "Ad"},
        {WeaponUnlockType::StartReward, "StartReward"},
        {WeaponUnlockType::Rank, "Rank"},
        {WeaponUnlockType::Task, "Task"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<WeaponUnlockType>::entries),
              "WeaponUnlockType: values must ascend, names be unique");

} // namespace game
