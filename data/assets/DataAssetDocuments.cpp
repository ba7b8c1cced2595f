/*
 * Connects resource paths to typed records stored as JSON files. Register installs one loader per
 * asset type; a loader call goes through Load, which takes the parsed text from ReadFile and has
 * DocumentTypeOf confirm the type before the fields are read. Both report trouble by throwing
 * AssetFormatError, which Load catches and passes to LogFailure, so a bad document ends as an
 * empty reference.
 */
#include "data/assets/DataAssetDocuments.h"

#include <fstream>
#include <sstream>

#include "data/assets/LevelInfo.h"
#include "data/assets/LevelInfoPVPModeData.h"
#include "data/assets/PlayerInfo.h"
#include "data/assets/PropInfo.h"
#include "data/assets/SceneInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/JsonParse.h"
#include "platform/engine/system/Log.h"

namespace game {

namespace {

template <class T> void AddLoader(const std::filesystem::path& root) {
    // The lambda holds its own copy of the root, so it does not depend on Register's argument
    // staying alive.
    engine::Resources::AddTypeLoader<T>([root](std::string_view path) {
        // The extension joins the string first; a second path `/` would make it a separate
        // component.
        return DataAssetDocuments::Load<T>(root / (std::string(path) + DataAssetDocuments::Extension));
    });
}

} // namespace

void DataAssetDocuments::Register(const std::filesystem::path& contentRoot) {
    AddLoader<PreCreatedInfo>(contentRoot);
    AddLoader<WeaponInfo>(contentRoot);
    AddLoader<PlayerInfo>(contentRoot);
    AddLoader<PropInfo>(contentRoot);
    AddLoader<SceneInfo>(contentRoot);
    AddLoader<LevelInfo>(contentRoot);
    AddLoader<LevelInfoPVPModeData>(contentRoot);
}

std::string DataAssetDocuments::DocumentTypeOf(const nlohmann::json& document) {
    if (!document.is_object()) {
        ThrowWrongType(document, "", "an object");
    }
    auto found = document.find(TypeKey);
    if (found == document.end() || !found->is_string()) {
        throw AssetFormatError(std::string("/") + TypeKey, "the document names no asset type");
    }
    return found->get<std::string>();
}

nlohmann::json DataAssetDocuments::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw AssetFormatError("", "cannot be read");
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return engine::ParseJson(text.str(), file.string());
    } catch (const engine::JsonParseError& error) {
        // Load catches AssetFormatError, so the parser's error is converted, keeping its JSON
        // path.
        throw AssetFormatError(error.jsonPath(), "is not JSON: " + error.reason());
    }
}

void DataAssetDocuments::LogFailure(const std::filesystem::path& file, const std::string& what) {
    engine::Log::Game(engine::LogLevel::Error, "data asset \"" + file.string() + "\": " + what);
}

} // namespace game
