#pragma once

#include "core/framework/utils/EnumNames.h"

#include <array>
#include <cstdint>

namespace game {

// The result of a round or a battle: the one vocabulary between the mode rules, the battle
// controller, the result screens and the scene flow. Stored as a 32-bit integer.
enum class GameOverState : int32_t {
    None = 0,          // no result; the home path hands it back
    Gameing = 1,       // the battle runs
    AdTryAgain = 2,    // died; one continue for a rewarded advertisement
    AutoTryAgain = 3,  // died while the match goes on; revive after a countdown
    VBWin = 4,         // side VB won
    TERWin = 5,        // side T won
    SettingReplay = 6, // replay the battle
    SettingHome = 7,   // leave the battle for the main menu
    NextRound = 8,     // the next round starts
    NextLevel = 9,     // on to the next level or floor
};

template <> struct EnumTraits<GameOverState> {
    static constexpr std::array entries = {
        EnumEntry<GameOverState>{GameOverState::None, "None"},
        EnumEntry<GameOverState>{GameOverState::Gameing, "Gameing"},
        EnumEntry<GameOverState>{GameOverState::AdTryAgain, "AdTryAgain"},
        EnumEntry<GameOverState>{GameOverState::AutoTryAgain, "AutoTryAgain"},
        EnumEntry<GameOverState>{GameOverState::VBWin, "VBWin"},
        EnumEntry<GameOverState>{GameOverState::TERWin, "TERWin"},
        EnumEntry<GameOverState>{GameOverState::SettingReplay, "SettingReplay"},
        EnumEntry<GameOverState>{GameOverState::SettingHome, "SettingHome"},
        EnumEntry<GameOverState>{GameOverState::NextRound, "NextRound"},
        EnumEntry<GameOverState>{GameOverState::NextLevel, "NextLevel"},
    };
};
static_assert(IsValidEnumTable(EnumTraits<GameOverState>::entries));

} // namespace game
