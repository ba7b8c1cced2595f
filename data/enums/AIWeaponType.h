/*
 * Numbers the weapons of computer-controlled soldiers, maps each number to its name, and lists the
 * firearms among them separately. The name table is checked at compile time, but the firearm list
 * is not, so a new gun has to be added to the enum, the table and that list.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Weapons of computer-controlled soldiers; `Random` lets the spawner choose.
// Values are stored in tables, saved games and content: never renumber.
enum class AIWeaponType : int32_t {
    // Zero means a random choice, not empty hands, so a value-initialised AIWeaponType is Random.
    // Code that wants no weapon has to say None, which is 1.
    Random = 0,
    None = 1,
    AK47 = 2,
    AWP = 3,
    P2000 = 4,
    S1897 = 5,
    M249 = 6,
    // Values 7 to 12 are not firearms and split the guns into 2 to 6 and 13 to 21, so one range
    // test cannot pick out the guns.
    Dagger = 7,
    ButterflyKnife = 8,
    Baton = 9,
    AXE = 10,
    Katana = 11,
    Bom = 12,
    G3SG1 = 13,
    SSG08 = 14,
    Famas = 15,
    GalilAR = 16,
    M4A1 = 17,
    MP5 = 18,
    P90 = 19,
    UMP = 20,
    SG553 = 21,
    C4 = 22,
};

template <> struct EnumTraits<AIWeaponType> {
    static constexpr std::array<EnumEntry<AIWeaponType>, 23> entries{{
        {AIWeaponType::Random, "Random"},
        {AIWeaponType::None, "None"},
        {AIWeaponType::AK47, "AK47"},
        {AIWeaponType::AWP, "AWP"},
        {AIWeaponType::P2000, "P2000"},
        {AIWeaponType::S1897, "S1897"},
        {AIWeaponType::M249, "M249"},
        {AIWeaponType::Dagger, "Dagger"},
        {AIWeaponType::ButterflyKnife, "ButterflyKnife"},
        {AIWeaponType::Baton, "Baton"},
        {AIWeaponType::AXE, "AXE"},
        {AIWeaponType::Katana, "Katana"},
        {AIWeaponType::Bom, "Bom"},
        {AIWeaponType::G3SG1, "G3SG1"},
        {AIWeaponType::SSG08, "SSG08"},
        {AIWeaponType::Famas, "Famas"},
        {AIWeaponType::GalilAR, "GalilAR"},
        {AIWeaponType::M4A1, "M4A1"},
        {AIWeaponType::MP5, "MP5"},
        {AIWeaponType::P90, "P90"},
        {AIWeaponType::UMP, "UMP"},
        {AIWeaponType::SG553, "SG553"},
        {AIWeaponType::C4, "C4"},
    }};
};
// Checks the entries alone: an enumerator missing from the table does not trip it.
static_assert(IsValidEnumTable(EnumTraits<AIWeaponType>::entries),
              "AIWeaponType: values must ascend, names be unique");

// The guns among the soldiers' weapons (the rest are blades, the blast and the bomb).
inline constexpr std::array<AIWeaponType, 14> AIFirearmTypes{
    AIWeaponType::AK47,  AIWeaponType::AWP,   AIWeaponType::P2000, AIWeaponType::S1897,   AIWeaponType::M249,
    AIWeaponType::G3SG1, AIWeaponType::SSG08, AIWeaponType::Famas, AIWeaponType::GalilAR, AIWeaponType::M4A1,
    AIWeaponType::MP5,   AIWeaponType::P90,   AIWeaponType::UMP,   AIWeaponType::SG553,
};

} // namespace game
