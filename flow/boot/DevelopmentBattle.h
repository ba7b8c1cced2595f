#pragma once

#include "data/enums/LevelType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The development option `--battle MODE[:LEVEL]`: a battle started right after boot instead of
// the menu, for tests and development. For the campaign LEVEL is the level; for the tower the
// saved floor is played; for an arena mode LEVEL picks the map of the mode's list (from 1; none:
// any map) and the roster is drawn as the match-making does (five a side, the player on VB).
struct DevelopmentBattle {
    LevelType mode = LevelType::Mission;
    int32_t level = 0; // 0: none given

    // The modes a battle can be started in, by name, separated by blanks.
    static std::string ModeNames();
    // "PVPTeam", "PVPBlasting:2", "Mission:3"; none (with the reason in `error`) otherwise.
    static std::optional<DevelopmentBattle> Parse(std::string_view text, std::string& error);

    // Kept by the executable before the boot; taken once by the scene flow's first entry.
    static void Request(const DevelopmentBattle& battle);
    static std::optional<DevelopmentBattle> Take();

    // Readies the battle on the loaded content: a campaign level or an arena map past the
    // content's last is refused with the valid range, and an arena battle's roster is drawn as
    // the match-making does. False when refused: logged and kept in `Refusal` (the executable
    // then stops, exit status 2).
    bool Prepare() const;
    // Why the requested battle was refused ("" when it was not).
    static const std::string& Refusal();
};

} // namespace game
