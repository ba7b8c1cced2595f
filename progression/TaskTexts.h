#pragma once

#include <string>
#include <string_view>

#include "data/config/TaskDefine.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/GoodsType.h"
#include "data/enums/LevelType.h"
#include "data/records/TaskState.h"

namespace game {

// The words of the task lists: descriptions with their highlighted numbers and names, period,
// mode, slot and goods words. Texts come from the language table; goods names from the data
// assets (GlobalData). A value without a word or row yields "".
class TaskTexts {
public:
    // the highlight of numbers and names: "<color=#FF8400FF>{value}</color>"
    static std::string Highlight(std::string_view value);

    static std::string GetTaskDes(const TaskDefine& row);
    // "Daily", "Weekly", "Permanent"
    static std::string GetTaskTypeDes(TaskTimeEnum period);
    static std::string GetLevelTypeString(LevelType mode);
    // the highlighted mode word and ": ", or "" for a mode without a word
    static std::string GetLevelTypePrefix(LevelType mode);
    static std::string GetModeTypeString(FPSWeaponEquipState slot);
    // Gold, a prop's name or a gun's name by the goods' class
    static std::string GetGoodsTypeString(GoodsType goods);
};

} // namespace game
