/*
 * Loads animator controllers from JSON documents and caches them by resource path for the run.
 * Load answers from the cache or calls ReadFile, which reports failure by throwing; Load turns
 * that into a log line and a null. The content root and the cache live in one static library
 * without a lock, and SetContentRoot has to come before the first load.
 */
#include "data/assets/AnimatorControllerDocuments.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/engine/system/JsonParse.h"
#include "platform/engine/system/Log.h"

namespace game {

namespace {

struct Library {
    std::filesystem::path root;
    // path -> controller; a path that failed keeps its null, so it is reported once
    std::map<std::string, std::shared_ptr<const engine::RuntimeAnimatorController>, std::less<>> loaded;
};

Library& Controllers() {
    static Library library;
    return library;
}

} // namespace

void AnimatorControllerDocuments::SetContentRoot(const std::filesystem::path& contentRoot) {
    Controllers().root = contentRoot;
    // Drops remembered failures too, so those paths are tried again under the new root.
    // Controllers still held by animators stay alive through their own shares.
    Controllers().loaded.clear();
}

std::shared_ptr<const engine::RuntimeAnimatorController>
AnimatorControllerDocuments::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw engine::AnimatorControllerError("no controller document " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The file name goes to both the parser and the converter, so that an error from either can
    // name it.
    return engine::RuntimeAnimatorController::FromJson(engine::ParseJson(text.str(), file.string()),
                                                       file.string());
}

std::shared_ptr<const engine::RuntimeAnimatorController>
AnimatorControllerDocuments::Load(std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    Library& library = Controllers();
    // The map's transparent comparator allows a search by view without building a string.
    if (auto found = library.loaded.find(path); found != library.loaded.end()) {
        return found->second;
    }
    // Stays null when ReadFile throws, and that null is what gets cached below.
    std::shared_ptr<const engine::RuntimeAnimatorController> controller;
    try {
        controller = ReadFile(library.root / (std::string(path) + ".json"));
    } catch (const std::exception& error) {
        engine::Log::Game(engine::LogLevel::Error,
                          "animator controller \"" + std::string(path) + "\": " + error.what());
    }
    library.loaded.emplace(std::string(path), controller);
    return controller;
}

} // namespace game
