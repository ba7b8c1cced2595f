#pragma once

#include "core/framework/singletons/PersistentSingleton.h"
#include "data/enums/FactionType.h"
#include "data/enums/LevelType.h"
#include "data/enums/SceneType.h"
#include "platform/engine/core/Behaviour.h"

#include <functional>
#include <optional>
#include <string_view>

namespace game {

class LocalData;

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

// Stand-in for the main menu until the menu subsystem lands: show and hide, and the start
// request the scene flow installs. `RequestStart` is what the menu's play button does; while
// the menu is shown, a finger going down anywhere presses it for the handed saved game's current
// campaign level on the handed default side (so scripted touches can play the loop).
class SceneUIStandIn : public engine::Behaviour {
public:
    std::function<void(LevelType, int32_t, FactionType)> onStartGame;
    // The showcase cleared when hiding (may be empty).
    engine::Ref<WeaponModelControllerStandIn> weaponModel;

    // The saved game whose level a touch starts and the side it plays (no saved game: touches do
    // nothing); the boot hands them over.
    static void UseSavedGame(const LocalData* saved, FactionType defaultFaction);

    // Nothing when already in that state; hiding clears the showcase; the banner follows the menu.
    void SetActive(bool able);
    bool isShown() const;
    void Update() override;
    // Asks the scene flow for a battle; false when no request is installed.
    bool RequestStart(LevelType type, int32_t level, FactionType faction);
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
