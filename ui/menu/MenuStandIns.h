#pragma once

#include "core/framework/singletons/PersistentSingleton.h"
#include "data/enums/SceneType.h"
#include "platform/engine/core/Behaviour.h"

#include <optional>
#include <string_view>

namespace game {

// Stand-in for the menu's 3D weapon and character showcase until the menu subsystem lands:
// it keeps its active flag and switches its object with it.
class WeaponModelControllerStandIn : public engine::Behaviour {
public:
    // Stores `able` and (de)activates the object when it differs from the stored flag.
    void SetActive(bool able);
    // Forgets the shown models (there are none yet); counts the calls.
    void Clear() { ++clearCount; }
    bool isActive() const { return active; }
    int32_t clearCount = 0;

private:
    bool active = true;
};

// Stand-in for the weapon-model light until the menu subsystem lands: it keeps the scene whose
// light is on (no light object is made).
class WeaponBakeLightStandIn : public PersistentSingleton<WeaponBakeLightStandIn> {
public:
    static constexpr std::string_view typeName = "WeaponBakeLightStandIn";
    void Init() {}
    void SetLight(SceneType type, bool able);
    std::optional<SceneType> litScene;
};

} // namespace game
