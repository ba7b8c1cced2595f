#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class Config;

// What a typed player name becomes before it is kept: the name is drawn in rich text and tells
// the player's own damage apart, so markup and blank names never reach the saved game.
class PlayerNameRules {
public:
    static constexpr std::size_t MaxCharacters = 16;

    // The text without "<" and ">", trimmed of surrounding white space and cut to MaxCharacters
    // characters (whole UTF-8 characters); nothing when no character is left.
    static std::optional<std::string> Clean(std::string_view typed);
    // Some "Bots" row has exactly this name.
    static bool IsBotName(std::string_view name, const Config& tables);
};

} // namespace game
