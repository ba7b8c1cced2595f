#pragma once

#include "data/enums/FactionType.h"
#include "data/enums/LevelType.h"
#include "platform/engine/core/Behaviour.h"
#include "ui/menu/weapons/WeaponModelController.h"

#include <functional>
#include <string_view>

namespace game {

class LocalData;

// Stand-in for the main menu until the menu subsystem lands: show and hide, and the start
// request the scene flow installs. `RequestStart` is what the menu's play button does; while
// the menu is shown, a finger going down anywhere presses it for the handed saved game's current
// campaign level on the handed default side (so scripted touches can play the loop).
class SceneUIStandIn : public engine::Behaviour {
public:
    std::function<void(LevelType, int32_t, FactionType)> onStartGame;
    // The showcase cleared when hiding (may be empty).
    engine::Ref<WeaponModelController> weaponModel;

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

} // namespace game
