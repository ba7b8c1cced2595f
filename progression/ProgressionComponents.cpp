/*
 * Hands the progression screens' component types to the engine's ComponentRegistry, both the
 * screens themselves and the item types used for their rows. It keeps no state of its own;
 * Register is the single entry point.
 */
#include "progression/ProgressionComponents.h"

#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "progression/screens/FunctionUnlockUI.h"
#include "progression/screens/MilitaryRankAwardUIItem.h"
#include "progression/screens/MilitaryRankProgressUI.h"
#include "progression/screens/MilitaryRankRewardUI.h"
#include "progression/screens/StarRewardItem.h"
#include "progression/screens/StarRewardUI.h"
#include "progression/screens/TaskUI.h"
#include "progression/screens/TaskUIItem.h"
#include "progression/screens/TaskUITips.h"
#include "progression/screens/TowerAwardUI.h"
#include "progression/screens/TowerAwardUIItem.h"
#include "progression/screens/TowerRootUI.h"

namespace game {

// Each type is passed as a template argument, which is why every screen's header is included
// above. A new component type in this group needs both its include and a line here.
void ProgressionComponents::Register() {
    engine::ComponentRegistry::Register<FunctionUnlockUI>();
    engine::ComponentRegistry::Register<MilitaryRankAwardUIItem>();
    engine::ComponentRegistry::Register<MilitaryRankProgressUI>();
    engine::ComponentRegistry::Register<MilitaryRankRewardUI>();
    engine::ComponentRegistry::Register<StarRewardUI>();
    engine::ComponentRegistry::Register<StarRewardItem>();
    engine::ComponentRegistry::Register<TaskUI>();
    engine::ComponentRegistry::Register<TaskUIItem>();
    engine::ComponentRegistry::Register<TaskUITips>();
    engine::ComponentRegistry::Register<TowerAwardUI>();
    engine::ComponentRegistry::Register<TowerAwardUIItem>();
    engine::ComponentRegistry::Register<TowerRootUI>();
}

} // namespace game
