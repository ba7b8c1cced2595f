#pragma once

#include "data/enums/GoodsType.h"
#include "data/records/TaskState.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "progression/screens/TaskUIItem.h"

#include <functional>
#include <string_view>
#include <vector>

namespace game {

// The task screen: the daily, weekly and permanent lists under three tabs, the countdown to the
// day's or week's end, and a claim per row. A pooled screen opened by `Open`: each opening rolls
// the lists from their saved stamps and saves them; a claim grants and saves at once and the
// rows are shown again (claimable first, then open, then claimed). Closing tells the menu to
// redraw its function buttons, runs the close callback once and gives the screen back.
class TaskUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "TaskUI";
    static constexpr const char* TemplatePath = "UI/TaskUI";

    // authored
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> dailyTaskBtn;
    engine::Ref<engine::Button> weeklyTaskBtn;
    engine::Ref<engine::Button> permanentTaskBtn;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> time;
    engine::Ref<engine::Text> dailyText;
    engine::Ref<engine::Text> weeklyText;
    engine::Ref<engine::Text> permanentText;
    // the rows, in child order (gathered when the screen first wakes)
    std::vector<engine::Ref<TaskUIItem>> rows;

    TaskTimeEnum currentSelect = TaskTimeEnum::daily;
    std::function<void()> onClose;
    // The permanent list opens on the last task that pays these goods (None: at its top).
    GoodsType jumpType = GoodsType::None;
    // The entry shown in the top row.
    int32_t firstShown = 0;

    // Spawns the screen from its pool and shows the period's tab (null when the template is
    // missing, logged).
    static engine::Ref<TaskUI> Open(TaskTimeEnum period, std::function<void()> onClose,
                                    GoodsType goodsType = GoodsType::None);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void InitUI(TaskTimeEnum period, GoodsType goodsType = GoodsType::None);
    void UpdateScrollView(TaskTimeEnum period);
    void OnCloseUI();

    // The period's records as listed: complete and unclaimed first, then open, then claimed,
    // each group in saved order.
    static std::vector<TaskStateData> GetTaskData(TaskTimeEnum period);
    // The last position in `shown` whose task pays `goods`; 0 when none does.
    static int32_t JumpIndex(const std::vector<TaskStateData>& shown, GoodsType goods);

    static constexpr auto Fields() {
        using S = TaskUI;
        using engine::Field;
        return std::tuple{Field<&S::closeBtn>("closeBtn"),
                          Field<&S::dailyTaskBtn>("dailyTaskBtn"),
                          Field<&S::weeklyTaskBtn>("weeklyTaskBtn"),
                          Field<&S::permanentTaskBtn>("permanentTaskBtn"),
                          Field<&S::title>("title"),
                          Field<&S::time>("time"),
                          Field<&S::dailyText>("dailyText"),
                          Field<&S::weeklyText>("weeklyText"),
                          Field<&S::permanentText>("permanentText")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void Claim(const TaskStateData& record);
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> listeners;
};

} // namespace game
