#pragma once

#include <functional>
#include <memory>

#include "data/assets/LevelInfo.h"
#include "data/assets/LevelInfoPVPModeData.h"
#include "data/assets/PlayerInfo.h"
#include "data/assets/PropInfo.h"
#include "data/assets/SceneInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"

namespace game {

// The seven data assets of a run, as the application root holds them. A field stays empty
// when its asset failed to load or was of another type.
struct DataAssetSet {
    engine::Ref<PreCreatedInfo> preCreatedData;
    engine::Ref<WeaponInfo> weaponData;
    engine::Ref<PlayerInfo> playerData;
    engine::Ref<PropInfo> propData;
    engine::Ref<SceneInfo> sceneData;
    engine::Ref<LevelInfo> levelData;
    engine::Ref<LevelInfoPVPModeData> levelPvpData;
};

// The resource paths of the seven assets, in loading order.
struct DataAssetPaths {
    static constexpr const char* PreCreatedInfo = "LocalData/Data/PreCreatedInfo";
    static constexpr const char* WeaponInfo = "LocalData/Data/WeaponInfo";
    static constexpr const char* PlayerInfo = "LocalData/Data/PlayerInfo";
    static constexpr const char* PropInfo = "LocalData/Data/PropInfo";
    static constexpr const char* SceneInfo = "LocalData/Data/SceneInfo";
    static constexpr const char* LevelInfo = "LocalData/Data/LevelInfo";
    static constexpr const char* LevelInfoCtrlGroup = "LocalData/Data/LevelInfoCtrlGroup";
    static constexpr const char* LevelInfoPVPModeData = "LocalData/Data/LevelInfoPVPModeData";
};

// Loads the seven assets one after the other: for each, an asynchronous resource load of its
// path, a wait until it completes, the asset stored in `into` (nothing when the loaded object
// is not of the asset's type), then one frame. The control group loads its own copy of the
// level asset. After the seventh, `loadComplete` is called. A failed asset leaves its field
// empty and loading goes on with the next.
engine::Routine LoadAllAssets(std::shared_ptr<DataAssetSet> into, bool isControlGroup,
                              std::function<void()> loadComplete);

} // namespace game
