#include "data/assets/SceneInfo.h"

#include "data/assets/AssetJson.h"

namespace game {

const SceneItemData* SceneInfo::GetSceneData(SceneType type) const {
    for (const SceneItemData& scene : scenes) {
        if (scene.type == type) {
            return &scene;
        }
    }
    return nullptr;
}

void ReadJson(ObjectReader& in, SceneItemData& r) {
    in.Field("type", r.type);
    in.Field("sceneDisplayName", r.sceneDisplayName);
    in.Field("sceneIcon", r.sceneIcon);
    in.Field("sceneName", r.sceneName);
    in.Field("weaponModleEulerAngles", r.weaponModleEulerAngles);
    in.Field("weaponModleColor", r.weaponModleColor);
    in.Field("weaponModleIntensity", r.weaponModleIntensity);
}

void ReadJson(ObjectReader& in, SceneInfo& asset) {
    in.Field("scenes", asset.scenes);
}

} // namespace game
