/*
 * Adds the menu's component types to the engine's ComponentRegistry in one pass. Register keeps no
 * state of its own and takes no branches, so each call registers the same list. The includes bring
 * in the full class definitions that the template calls name.
 */
#include "ui/menu/MenuComponents.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "ui/menu/character/BattleReadyModelController.h"
#include "ui/menu/hub/LevelScrollView.h"
#include "ui/menu/hub/PlayerInfoUIControl.h"
#include "ui/menu/hub/PvPUI.h"
#include "ui/menu/hub/SceneTapItemUI.h"
#include "ui/menu/hub/SceneUI.h"
#include "ui/menu/profile/AppEvaluationUI.h"
#include "ui/menu/signin/SignInItem.h"
#include "ui/menu/signin/SignInUI.h"
#include "ui/menu/store/StoreAreas.h"
#include "ui/menu/store/StoreTapInfo.h"
#include "ui/menu/store/StoreUI.h"
#include "ui/menu/upgrade/WeaponUpgradeItem.h"
#include "ui/menu/upgrade/WeaponUpgradeProgressUI.h"
#include "ui/menu/weapons/TouchHelper.h"
#include "ui/menu/weapons/WeaponGrid.h"
#include "ui/menu/weapons/WeaponModelController.h"
#include "ui/menu/weapons/WeaponUI.h"
#include "ui/menu/weapons/WeaponWidgets.h"

namespace game {

// A new menu component that documents place needs a line here and its header included above. The
// calls take nothing from one another; they are only grouped loosely by screen.
void MenuComponents::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<TouchHelper>();
    ComponentRegistry::Register<WeaponPosInCharacter>();
    ComponentRegistry::Register<BattleReadyModelController>();
    ComponentRegistry::Register<WeaponModelController>();
    ComponentRegistry::Register<SceneUI>();
    ComponentRegistry::Register<SceneTapItemUI>();
    ComponentRegistry::Register<PlayerInfoUIControl>();
    // The list's cell and its view are components in their own right, so each has its own entry;
    // the same holds for the PvP and weapon lists below.
    ComponentRegistry::Register<LevelScrollCell>();
    ComponentRegistry::Register<LevelScrollView>();
    ComponentRegistry::Register<PvPItem>();
    ComponentRegistry::Register<PvPScrollView>();
    ComponentRegistry::Register<PvPUI>();
    ComponentRegistry::Register<WeaponUI>();
    ComponentRegistry::Register<WeaponScrollView>();
    ComponentRegistry::Register<WeaponCell>();
    ComponentRegistry::Register<ProtertyItemUI>();
    ComponentRegistry::Register<WeaponTabItemUI>();
    ComponentRegistry::Register<WeaponLevelInfo>();
    ComponentRegistry::Register<AppEvaluationUI>();
    ComponentRegistry::Register<SignInItem>();
    ComponentRegistry::Register<SignInUI>();
    ComponentRegistry::Register<WeaponUpgradeItem>();
    ComponentRegistry::Register<WeaponUpgradeProgressUI>();
    ComponentRegistry::Register<StoreTapInfo>();
    // The store's items are registered apart from the areas that follow them, and the screen
    // itself comes last.
    ComponentRegistry::Register<StoreRewardAdItem>();
    ComponentRegistry::Register<StoreWeaponGoldItem>();
    ComponentRegistry::Register<StoreWeaponAdItem>();
    ComponentRegistry::Register<StoreRewardAdArea>();
    ComponentRegistry::Register<StoreWeaponGoldArea>();
    ComponentRegistry::Register<StoreWeaponAdArea>();
    ComponentRegistry::Register<StoreUI>();
}

} // namespace game
