/*
 * Keeps one switch that acts only on a change and one record of the lit scene.
 */
#include "ui/menu/MenuStandIns.h"

namespace game {

void WeaponModelControllerStandIn::SetActive(bool able) {
    // The flag starts true, so a first SetActive(true) does nothing.
    if (able == active) {
        return;
    }
    active = able;
    owner().SetActive(able);
}

void WeaponBakeLightStandIn::SetLight(SceneType type, bool able) {
    if (able) {
        litScene = type;
    } else {
        litScene.reset();
    }
}

} // namespace game
