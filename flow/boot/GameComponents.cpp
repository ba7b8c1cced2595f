/*
 * Gathers the component types of the game by calling the Register of one subsystem after another,
 * so each subsystem keeps its own list of types. GameLauncher::Start runs it before the scenes are
 * registered and the splash scene is requested, so the types are known by the time a document that
 * names them is built.
 */
#include "flow/boot/GameComponents.h"

#include "actors/ActorsComponents.h"
#include "actors/aiweapons/AIWeaponComponents.h"
#include "actors/obstacles/LevelObjectComponents.h"
#include "battle/BattleComponents.h"
#include "battle/player/PlayerComponents.h"
#include "flow/boot/FlowComponents.h"
#include "progression/ProgressionComponents.h"
#include "services/ServiceComponents.h"
#include "ui/battle/BattleUIComponents.h"
#include "ui/menu/hub/MenuHubComponents.h"
#include "weapons/FirearmComponents.h"
#include "weapons/HandWeaponComponents.h"
#include "weapons/cameras/CameraComponents.h"

namespace game {

void GameComponents::Register() {
    FlowComponents::Register();
    ServiceComponents::Register();
    HandWeaponComponents::Register();
    LevelObjectComponents::Register();
    AIWeaponComponents::Register();
    ActorsComponents::Register();
    PlayerComponents::Register();
    BattleUIComponents::Register();
    FirearmComponents::Register();
    CameraComponents::Register();
    BattleComponents::Register();
    ProgressionComponents::Register();
    MenuHubComponents::Register();
}

} // namespace game
