#pragma once

#include <string_view>

#include "core/framework/singletons/PersistentSingleton.h"
#include "data/enums/SceneType.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The light of the first-person weapon models in a battle scene: spawned from the pool with the
// scene's light settings when a battle starts (not on a low-tier device), given back on the
// return to the main scene. Lives as long as the run.
class WeaponBakeLight : public PersistentSingleton<WeaponBakeLight> {
public:
    static constexpr std::string_view typeName = "WeaponBakeLight";

    // Nothing: the scene flow calls it at the first entry.
    void Init() {}
    void SetLight(SceneType type, bool able);
    // The spawned light, or null.
    const engine::Ref<engine::GameObject>& LightObject() const { return weaponLightObj; }

private:
    engine::Ref<engine::GameObject> weaponLightObj;
};

} // namespace game
