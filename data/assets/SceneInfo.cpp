/*
 * Finds a scene by linear scan; the pointer lasts only while the scenes list stays unchanged.
 */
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

} // namespace game
