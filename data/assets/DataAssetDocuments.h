#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/assets/AssetJson.h"
#include "platform/engine/core/Ref.h"

namespace game {

// Data assets as JSON documents under the content folder, at their resource paths plus
// ".json" ("LocalData/Data/WeaponInfo" -> <content>/LocalData/Data/WeaponInfo.json). A
// document is one object whose "$type" names the asset type it holds:
//     { "$type": "WeaponInfo", "shooterWeapons": [ ... ], ... }
class DataAssetDocuments {
public:
    static constexpr const char* TypeKey = "$type";
    static constexpr const char* Extension = ".json";

    // Registers a document loader for each of the seven data asset types with the engine's
    // resource registry, reading from `contentRoot`.
    static void Register(const std::filesystem::path& contentRoot);

    // The document's asset, or null with a game log line naming the file and, for bad
    // content, the JSON path of the bad value. A missing file is null without a line (the
    // resource registry reports the miss).
    template <class T> static engine::Ref<T> Load(const std::filesystem::path& file);

    // Reads a parsed document as T; throws AssetFormatError (a "$type" other than T's too).
    template <class T>
    static engine::Ref<T> Parse(const nlohmann::json& document, const AssetReadContext* context = nullptr);

    // The "$type" of a parsed document; AssetFormatError when there is none.
    static std::string DocumentTypeOf(const nlohmann::json& document);
    // Reads and parses a file; throws AssetFormatError on unreadable or malformed text.
    static nlohmann::json ReadFile(const std::filesystem::path& file);

private:
    static void LogFailure(const std::filesystem::path& file, const std::string& what);
};

template <class T>
engine::Ref<T> DataAssetDocuments::Parse(const nlohmann::json& document, const AssetReadContext* context) {
    const std::string type = DocumentTypeOf(document);
    if (type != T::DocumentType) {
        throw AssetFormatError(std::string("/") + TypeKey,
                               "the document holds a " + type + ", not a " + std::string(T::DocumentType));
    }
    auto asset = engine::MakeRef<T>();
    ObjectReader in(document, "", context);
    std::string declared;
    in.Field(TypeKey, declared);
    ReadFields(in, *asset);
    in.Finish();
    // A field the game cannot play without is damage when it is missing, not an empty list.
    if constexpr (requires { T::RequiredFields; }) {
        for (std::string_view name : T::RequiredFields) {
            if (!document.contains(std::string(name))) {
                throw AssetFormatError("/" + std::string(name),
                                       "missing field \"" + std::string(name) + "\"");
            }
        }
    }
    return asset;
}

template <class T> engine::Ref<T> DataAssetDocuments::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return {};
    }
    try {
        return Parse<T>(ReadFile(file));
    } catch (const AssetFormatError& failure) {
        LogFailure(file, failure.what());
    }
    return {};
}

} // namespace game
