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
    engine::ComponentRegistry::Register<FunctionUnlockUI>("FunctionUnlockUI");
    engine::ComponentRegistry::Register<MilitaryRankProgressUI>("MilitaryRankProgressUI");
    engine::ComponentRegistry::Register<StarRewardUI>("StarRewardUI");
    engine::ComponentRegistry::Register<StarRewardItem>("StarRewardItem");
    engine::ComponentRegistry::Register<TaskUI>("TaskUI");
    engine::ComponentRegistry::Register<TaskUIItem>("TaskUIItem");
}

} // namespace game
