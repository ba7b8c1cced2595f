#include "progression/ProgressionComponents.h"

#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "progression/screens/FunctionUnlockUI.h"
#include "progression/screens/MilitaryRankProgressUI.h"
#include "progression/screens/StarRewardItem.h"
#include "progression/screens/StarRewardUI.h"
#include "progression/screens/TaskUI.h"
#include "progression/screens/TaskUIItem.h"

namespace game {

void ProgressionComponents::Register() {
    engine::ComponentRegistry::Register<FunctionUnlockUI>();
    engine::ComponentRegistry::Register<MilitaryRankProgressUI>();
    engine::ComponentRegistry::Register<StarRewardUI>();
    engine::ComponentRegistry::Register<StarRewardItem>();
    engine::ComponentRegistry::Register<TaskUI>();
    engine::ComponentRegistry::Register<TaskUIItem>();
}

} // namespace game
