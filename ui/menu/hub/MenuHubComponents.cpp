/*
 * Hands the menu hub's component types, the sign-in ones included, to the engine's component
 * registry in a single call.
 */
#include "ui/menu/hub/MenuHubComponents.h"

#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "ui/menu/hub/LevelScrollView.h"
#include "ui/menu/hub/PlayerInfoUIControl.h"
#include "ui/menu/hub/PvPUI.h"
#include "ui/menu/hub/SceneTapItemUI.h"
#include "ui/menu/hub/SceneUI.h"
#include "ui/menu/hub/WeaponUIStandIn.h"
#include "ui/menu/signin/SignInUI.h"

namespace game {

// Each type is passed as a template argument, so a class added here also needs its header above.
// Cells are registered in their own right, beside the lists that gather them.
void MenuHubComponents::Register() {
    engine::ComponentRegistry::Register<SceneUI>();
    engine::ComponentRegistry::Register<SceneTapItemUI>();
    engine::ComponentRegistry::Register<PlayerInfoUIControl>();
    engine::ComponentRegistry::Register<LevelScrollCell>();
    engine::ComponentRegistry::Register<LevelScrollView>();
    engine::ComponentRegistry::Register<PvPItem>();
    engine::ComponentRegistry::Register<PvPScrollView>();
    engine::ComponentRegistry::Register<PvPUI>();
    engine::ComponentRegistry::Register<WeaponUIStandIn>();
    engine::ComponentRegistry::Register<SignInItem>();
    engine::ComponentRegistry::Register<SignInUI>();
}

} // namespace game
