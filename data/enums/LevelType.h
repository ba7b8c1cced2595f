#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Play modes and level kinds; every battle starts with one.
// Values are stored in tables, saved games and content: never renumber.
enum class LevelType : int32_t {
    Mission = 0,        // campaign level
    PVPMelee = 1,       // melee mode
    PVPPUBG = 2,        // named only; not an arena mode
    PVPSniper = 3,      // sniper mode
    PVPDefensive = 4,   // named only; not an arena mode
    PVPTeam = 5,        // team fight
    PVPElimination = 6, // elimination
    PVPEscape = 7,      // named only; not an arena mode
    PVPZombie = 8,      // zombie mode
    None = 9,           // no mode; some look-ups read it as the running battle's mode
    Skyscraper = 10,    // tower of floors
    PVPPersonal = 11,   // free-for-all
    PVPBlasting = 12,   // bomb mode
};

template <> struct EnumTraits<LevelType> {
    static constexpr std::array<EnumEntry<LevelType>, 13> entries{{
        {LevelType::Mission, "Mission"},
        {LevelType::PVPMelee, "PVPMelee"},
        {LevelType::PVPPUBG, "PVPPUBG"},
        {LevelType::PVPSniper, "PVPSniper"},
        {LevelType::PVPDefensive, "PVPDefensive"},
        {LevelType::PVPTeam, "PVPTeam"},
        {LevelType::PVPElimination, "PVPElimination"},
        {LevelType::PVPEscape, "PVPEscape"},
        {LevelType::PVPZombie, "PVPZombie"},
        {LevelType::None, "None"},
        {LevelType::Skyscraper, "Skyscraper"},
        {LevelType::PVPPersonal, "PVPPersonal"},
        {LevelType::PVPBlasting, "PVPBlasting"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<LevelType>::entries),
              "LevelType: values must ascend, names be unique");

} // namespace game
