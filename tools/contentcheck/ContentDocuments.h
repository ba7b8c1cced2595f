#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/contentcheck/ContentCheck.h"

namespace game::tools {

// The object documents of a content folder as the game reads them, with the game's component
// types registered by the caller (the tool sits below the game's flow, which registers them:
// GameComponents) and the sprite catalogue registered here (SpriteCheck): every scene document under scenes/
// and every template document under templates/ (sub-folders included) parses, and builds, off-scene and never
// awake, with every component setting applied and every link finding its object and component.
struct ContentDocuments {
    std::vector<ContentIssue> errors;
    std::set<std::string> scenes;    // names of the scene documents that parse
    std::set<std::string> templates; // catalogue names of the template documents
    std::set<std::string> sprites;   // resource paths of the sprite catalogue's sprites
    int documentsChecked = 0;

    static ContentDocuments Check(const std::filesystem::path& contentRoot);
};

} // namespace game::tools
