#pragma once

#include "data/assets/DataAssetDocuments.h"
#include "data/assets/DataAssetLoading.h"
#include "data/preload/AssetsData.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/scene/Resources.h"

namespace testing_support {

// Hands the shipped template catalogue (content/LocalData/Data/PreCreatedInfo.json) to
// `AssetsData`, as the boot does: the screen opener takes its templates from it. Undo with
// `game::AssetsData::Reset()`.
inline void UseShippedCatalogue() {
    game::DataAssetDocuments::Register(FPS_SOURCE_DIR "/content");
    game::AssetsData::Init(
        engine::Resources::Load<game::PreCreatedInfo>(game::DataAssetPaths::PreCreatedInfo));
}

} // namespace testing_support
