/*
 * Reads the sprite catalogue under a content root, registers its entries with the engine and
 * returns their paths. It has to run before documents that name sprites are built, since they rely
 * on the registration. Trouble with the file becomes an issue in the caller's list, and the result
 * is then an empty set.
 */
#include "tools/contentcheck/SpriteCheck.h"

#include <fstream>
#include <iterator>

#include "platform/engine/ui/SpriteCatalogue.h"

namespace game::tools {

SpriteCheck SpriteCheck::RegisterCatalogue(const std::filesystem::path& contentRoot,
                                           std::vector<ContentIssue>& errors) {
    SpriteCheck check;
    const std::filesystem::path file = contentRoot / CatalogueFile;
    std::ifstream in(file);
    if (!in) {
        errors.push_back({CatalogueFile, "/", "no sprite catalogue"});
        return check;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        const std::vector<engine::SpriteEntry> entries = engine::SpriteCatalogue::Parse(text, CatalogueFile);
        engine::SpriteCatalogue::Register(entries);
        // Paths are gathered only after parsing and registering have both succeeded, so a
        // SpriteCatalogueError from either leaves the set empty.
        for (const engine::SpriteEntry& entry : entries) {
            check.paths.insert(entry.path);
        }
    } catch (const engine::SpriteCatalogueError& error) {
        errors.push_back({CatalogueFile, error.jsonPath(), error.reason()});
    }
    return check;
}

} // namespace game::tools
