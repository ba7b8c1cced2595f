/*
 * Numbers the character models and maps each number to its name through a compile-time table. The
 * numbers leave gaps between blocks, so a value is not a position in the table. The enum and the
 * table are maintained by hand and have to be changed together.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Computer-controlled character models, in blocks: soldiers, bunker, tank, zombies.
// Values are stored in tables, saved games and content: never renumber.
enum class AIModelType : int32_t {
    None = 0,
    // soldiers
    Terrorist = 1,
    Bulwark = 2,
    CrazyBlaster = 3,
    ShieldBearer = 4,
    MeleeTerrorist2 = 5,
    ShieldTerrorist = 6,
    MeleeTerrorist = 7,
    MeleeBulwark = 8,
    Hostage = 9,
    // From here to 17 the melee variant is the ranged value plus 4: SAS_T 10 gives SAS_T_Melee 14,
    // and GSG9_VB 13 gives GSG9_VB_Melee 17. CharacterModeType numbers its models differently
    // (SAS_T is 3 there), so convert by case, not by cast.
    SAS_T = 10,
    SAS_VB = 11,
    GSG9_T = 12,
    GSG9_VB = 13,
    SAS_T_Melee = 14,
    SAS_VB_Melee = 15,
    GSG9_T_Melee = 16,
    GSG9_VB_Melee = 17,
    // bunker
    Bunker = 101,
    // tank
    Tank1 = 201,
    // zombies
    Zombie1 = 301,
    Zombie2 = 302,
    Zombie3 = 303,
};

template <> struct EnumTraits<AIModelType> {
    // Value and index agree up to 17 and then part: Bunker, value 101, sits at index 18 and
    // Zombie1, value 301, at index 20.
    static constexpr std::array<EnumEntry<AIModelType>, 23> entries{{
        {AIModelType::None, "None"},
        {AIModelType::Terrorist, "Terrorist"},
        {AIModelType::Bulwark, "Bulwark"},
        {AIModelType::CrazyBlaster, "CrazyBlaster"},
        {AIModelType::ShieldBearer, "ShieldBearer"},
        {AIModelType::MeleeTerrorist2, "MeleeTerrorist2"},
        {AIModelType::ShieldTerrorist, "ShieldTerrorist"},
        {AIModelType::MeleeTerrorist, "MeleeTerrorist"},
        {AIModelType::MeleeBulwark, "MeleeBulwark"},
        {AIModelType::Hostage, "Hostage"},
        {AIModelType::SAS_T, "SAS_T"},
        {AIModelType::SAS_VB, "SAS_VB"},
        {AIModelType::GSG9_T, "GSG9_T"},
        {AIModelType::GSG9_VB, "GSG9_VB"},
        {AIModelType::SAS_T_Melee, "SAS_T_Melee"},
        {AIModelType::SAS_VB_Melee, "SAS_VB_Melee"},
        {AIModelType::GSG9_T_Melee, "GSG9_T_Melee"},
        {AIModelType::GSG9_VB_Melee, "GSG9_VB_Melee"},
        {AIModelType::Bunker, "Bunker"},
        {AIModelType::Tank1, "Tank1"},
        {AIModelType::Zombie1, "Zombie1"},
        {AIModelType::Zombie2, "Zombie2"},
        {AIModelType::Zombie3, "Zombie3"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<AIModelType>::entries),
              "AIModelType: values must ascend, names be unique");

} // namespace game
