/*
 * Writes the saved count of one achievement into its text when InitCount is called, or 0 when no
 * save is loaded.
 */
#include "ui/menu/profile/AchievementItem.h"

#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "ui/battle/ScreenWidgets.h"

#include <string>

namespace game {

void AchievementItem::InitCount() {
    const LocalData* saved = GlobalData::localData;
    const int32_t value = saved != nullptr ? saved->achievementData.GetAchievementData(achievementEnum) : 0;
    widgets::SetText(count, std::to_string(value));
}

} // namespace game
