/*
 * Turns typed text into a storable player name and checks names against the bot table. Clean drops
 * angle brackets, trims, cuts by whole UTF-8 characters and trims again, working on views into one
 * local string until the final copy.
 */
#include "data/save/PlayerNameRules.h"

#include "data/config/Config.h"

#include <algorithm>

namespace game {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The byte length of the first `count` UTF-8 characters of `text`.
std::size_t PrefixBytes(std::string_view text, std::size_t count) {
    std::size_t bytes = 0;
    for (std::size_t characters = 0; bytes < text.size() && characters < count; ++characters) {
        ++bytes;
        // A two-byte character such as C3 A9 counts once: A9 & C0 gives 80, so the second byte is
        // taken along.
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) {
            ++bytes; // continuation bytes belong to the character
        }
    }
    return bytes;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::optional<std::string> PlayerNameRules::Clean(std::string_view typed) {
    std::string stripped;
    std::copy_if(typed.begin(), typed.end(), std::back_inserter(stripped),
                 [](char c) { return c != '<' && c != '>'; });
    std::string_view name = Trim(stripped);
    // The cut can expose a new trailing space: fifteen letters, a space and more text, cut to 16,
    // end in that space, so the second trim leaves fifteen.
    name = Trim(name.substr(0, PrefixBytes(name, MaxCharacters)));
    if (name.empty()) {
        return std::nullopt;
    }
    return std::string(name);
}

bool PlayerNameRules::IsBotName(std::string_view name, const Config& tables) {
    return std::any_of(tables.Bots.begin(), tables.Bots.end(),
                       [name](const BotsDefine& row) { return row.RobotName == name; });
}

} // namespace game
