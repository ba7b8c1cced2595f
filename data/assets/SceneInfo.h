#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/assets/ResourceRef.h"
#include "data/enums/SceneType.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// One loadable scene: the engine scene behind a SceneType, its list name and icon, and the
// light of the weapon showcase in it.
struct SceneItemData {
    SceneType type = SceneType::Blood;
    std::string sceneDisplayName;
    SpriteRef sceneIcon;
    std::string sceneName; // the engine scene loaded for this type
    engine::Vector3 weaponModleEulerAngles;
    engine::Color weaponModleColor;
    float weaponModleIntensity = 0.0f;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&SceneItemData::type>("type"),
                          engine::Field<&SceneItemData::sceneDisplayName>("sceneDisplayName"),
                          engine::Field<&SceneItemData::sceneIcon>("sceneIcon"),
                          engine::Field<&SceneItemData::sceneName>("sceneName"),
                          engine::Field<&SceneItemData::weaponModleEulerAngles>("weaponModleEulerAngles"),
                          engine::Field<&SceneItemData::weaponModleColor>("weaponModleColor"),
                          engine::Field<&SceneItemData::weaponModleIntensity>("weaponModleIntensity")};
    }
};

// The scenes data asset. Loaded once at start, read-only.
class SceneInfo : public engine::Object {
public:
    static constexpr std::string_view DocumentType = "SceneInfo";
    SceneInfo() : Object("SceneInfo") {}

    std::vector<SceneItemData> scenes;

    // The first entry of that type, or null.
    const SceneItemData* GetSceneData(SceneType type) const;

    // The record's fields in document order.
    static constexpr auto Fields() { return std::tuple{engine::Field<&SceneInfo::scenes>("scenes")}; }
};

} // namespace game
