#pragma once

#include <filesystem>
#include <string>

namespace game {

// The shipped documents that the game otherwise reads only when a battle needs them (behaviour
// graphs, animator controllers, object templates, scene documents), read once at start-up by
// the same readers that contentcheck runs, so a damaged one stops start-up naming its file and
// JSON path instead of playing on with a silent default. The data assets are read by the boot
// itself and stop it the same way.
class ShippedContent {
public:
    // Empty when every document reads; otherwise the first failure,
    // "<file>: <JSON path>: <reason>" (files relative to their folder's root).
    // `data` holds the behaviour graphs, `content` the other documents.
    static std::string FirstDamage(const std::filesystem::path& data, const std::filesystem::path& content);

    // The folders the boot checks (the launcher sets them; empty: the boot checks nothing).
    static void SetFolders(std::filesystem::path data, std::filesystem::path content);
    static const std::filesystem::path& DataFolder();
    static const std::filesystem::path& ContentFolder();
};

} // namespace game
