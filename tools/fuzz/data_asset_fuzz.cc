// libFuzzer entry for the data-asset loaders: any document must load as one of the data assets
// or be refused with an AssetFormatError (the path and reason the game logs), nothing else.
#include "data/assets/AssetJson.h"
#include "data/assets/DataAssetDocuments.h"
#include "data/assets/LevelInfo.h"
#include "data/assets/LevelInfoPVPModeData.h"
#include "data/assets/PlayerInfo.h"
#include "data/assets/PropInfo.h"
#include "data/assets/SceneInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/system/JsonParse.h"
#include "tools/fuzz/FuzzSupport.h"

namespace {

template <class Asset> void Load(const nlohmann::json& document) {
    try {
        game::DataAssetDocuments::Parse<Asset>(document);
    } catch (const game::AssetFormatError&) {
        // refused with its JSON path: the expected outcome
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    nlohmann::json document;
    try {
        document = engine::ParseJson(fuzz::Text(data, size), "fuzz");
    } catch (const engine::JsonParseError&) {
        return 0;
    }
    // Each loader refuses a document of another "$type" at once, so every one gets a turn.
    Load<game::PreCreatedInfo>(document);
    Load<game::WeaponInfo>(document);
    Load<game::PlayerInfo>(document);
    Load<game::PropInfo>(document);
    Load<game::SceneInfo>(document);
    Load<game::LevelInfo>(document);
    Load<game::LevelInfoPVPModeData>(document);
    return 0;
}
