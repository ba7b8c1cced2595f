/*
 * Numbers the unlockable functions and ties each number to its name; since the number doubles as a
 * row ID, enum, name table and unlock table have to agree.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Unlockable functions; the value is the function's row ID in the unlock table.
// Values are stored in tables, saved games and content: never renumber.
enum class FunctionType : int32_t {
    None = 0,
    WeaponFun = 1,
    TalentFun = 2,
    // Play modes are scattered among the other functions (3, 4, 9, 10, 12, 13, 15, 16), so a range
    // test on the value cannot pick them out.
    PVPMode = 3,
    ZombieMode = 4,
    SignInFun = 5,
    StarFun = 6,
    StoreFun = 7,
    OfflineFun = 8,
    MeleeMode = 9,
    SniperMode = 10,
    TaskFun = 11,
    EliminationMode = 12,
    SkyscraperMode = 13,
    CharacterFun = 14,
    PersonalMode = 15,
    BlastingMode = 16,
};

template <> struct EnumTraits<FunctionType> {
    // Rows follow the enum's order, 0 to 16, which makes 17 entries; a row beyond the stated size
    // does not compile.
    static constexpr std::array<EnumEntry<FunctionType>, 17> entries{{
        {FunctionType::None, "None"},
        {FunctionType::WeaponFun, "WeaponFun"},
        {FunctionType::TalentFun, "TalentFun"},
        {FunctionType::PVPMode, "PVPMode"},
        {FunctionType::ZombieMode, "ZombieMode"},
        {FunctionType::SignInFun, "SignInFun"},
        {FunctionType::StarFun, "StarFun"},
        {FunctionType::StoreFun, "StoreFun"},
        {FunctionType::OfflineFun, "OfflineFun"},
        {FunctionType::MeleeMode, "MeleeMode"},
        {FunctionType::SniperMode, "SniperMode"},
        {FunctionType::TaskFun, "TaskFun"},
        {FunctionType::EliminationMode, "EliminationMode"},
        {FunctionType::SkyscraperMode, "SkyscraperMode"},
        {FunctionType::CharacterFun, "CharacterFun"},
        {FunctionType::PersonalMode, "PersonalMode"},
        {FunctionType::BlastingMode, "BlastingMode"},
    }};
};
// The check receives just the table, so a member added without a row passes unnoticed.
static_assert(IsValidEnumTable(EnumTraits<FunctionType>::entries),
              "FunctionType: values must ascend, names be unique");

} // namespace game
