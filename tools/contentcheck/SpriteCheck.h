#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/contentcheck/ContentCheck.h"

namespace game::tools {

// The sprite catalogue <content>/Sprites/SpriteCatalogue.json, read as the game reads it and
// registered, so that documents naming its sprites build. A catalogue that does not read is one
// issue (file, JSON path, reason) and leaves no sprites.
struct SpriteCheck {
    static constexpr const char* CatalogueFile = "Sprites/SpriteCatalogue.json";

    std::set<std::string> paths; // every sprite's resource path

    static SpriteCheck RegisterCatalogue(const std::filesystem::path& contentRoot,
                                         std::vector<ContentIssue>& errors);
};

} // namespace game::tools
