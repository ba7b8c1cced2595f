/*
 * Loads the data assets strictly in sequence as a coroutine. A table of steps pairs each path with
 * a field of the shared set, and the loop starts a request, suspends until it completes, stores
 * the result and yields a frame before the next.
 */
#include "data/assets/DataAssetLoading.h"

#include "platform/engine/routine/Waits.h"
#include "platform/engine/scene/Resources.h"

namespace game {

namespace {

// One asset: its load started by type (an object of another type at the path loads as
// nothing), then stored in its field.
struct Step {
    // Deferred, so building the table starts no load.
    std::function<std::shared_ptr<engine::ResourceRequest>()> start;
    std::function<void(DataAssetSet&, const engine::Ref<engine::Object>&)> store;
};

// The lambda captures the pointer, not the text, so the path must outlive the step.
template <class T> Step MakeStep(const char* path, engine::Ref<T> DataAssetSet::*field) {
    return {[path] { return engine::Resources::LoadAsync<T>(path); },
            [field](DataAssetSet& set, const engine::Ref<engine::Object>& asset) {
                set.*field = engine::Cast<T>(asset);
            }};
}

} // namespace

// `into` is held by value, which keeps the set alive across suspensions; it must not be null.
engine::Routine LoadAllAssets(std::shared_ptr<DataAssetSet> into, bool isControlGroup,
                              std::function<void()> loadComplete) {
    const Step steps[] = {
        MakeStep(DataAssetPaths::PreCreatedInfo, &DataAssetSet::preCreatedData),
        MakeStep(DataAssetPaths::WeaponInfo, &DataAssetSet::weaponData),
        MakeStep(DataAssetPaths::PlayerInfo, &DataAssetSet::playerData),
        MakeStep(DataAssetPaths::PropInfo, &DataAssetSet::propData),
        MakeStep(DataAssetPaths::SceneInfo, &DataAssetSet::sceneData),
        MakeStep(isControlGroup ? DataAssetPaths::LevelInfoCtrlGroup : DataAssetPaths::LevelInfo,
                 &DataAssetSet::levelData),
        MakeStep(DataAssetPaths::LevelInfoPVPModeData, &DataAssetSet::levelPvpData),
    };
    for (const Step& step : steps) {
        std::shared_ptr<engine::ResourceRequest> request = step.start();
        co_await std::shared_ptr<engine::AsyncOperation>(request);
        step.store(*into, request->asset);
        // This wait also follows the last asset, so the callback comes after it.
        co_await engine::NextFrame();
    }
    if (loadComplete) {
        loadComplete();
    }
}

} // namespace game
