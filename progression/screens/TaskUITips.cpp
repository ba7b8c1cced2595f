/*
 * Draws the menu's task tip and opens the task screen from it. InitUI copies the controller's tip
 * into the widgets and keeps its period in timeEnum, which OnClick passes on later. It runs on
 * each enable and again when the task screen closes, so progress made there shows up.
 */
#include "progression/screens/TaskUITips.h"

#include "data/enums/GoodsType.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "progression/FPSTaskControl.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/ScreenWidgets.h"

namespace game {

void TaskUITips::Awake() {
    if (button) {
        clickListener = button->onClick.AddListener([this] { OnClick(); });
    }
}

void TaskUITips::OnDestroy() {
    if (button && clickListener != 0) {
        button->onClick.RemoveListener(clickListener);
    }
    clickListener = 0;
}

void TaskUITips::OnEnable() {
    InitUI();
}

void TaskUITips::InitUI() {
    const std::optional<TaskUItipsData>& tip = FPSTaskControl::Instance()->TipsData();
    // Without a tip a default record is drawn, so the texts of an earlier tip do not stay. The
    // copy must outlive the loop below, which reads its strings through pointers.
    const TaskUItipsData shown = tip.value_or(TaskUItipsData{});
    const std::pair<engine::Ref<engine::Text>, const std::string*> texts[] = {
        {title, &shown.title}, {des, &shown.des}, {progress, &shown.progress}};
    for (const auto& [text, value] : texts) {
        if (text) {
            text->SetText(*value);
        }
    }
    if (slider) {
        slider->SetValueWithoutNotify(shown.sliderValue);
    }
    timeEnum = shown.timeEnum;
    UpdateRedPoint();
}

void TaskUITips::UpdateRedPoint() {
    widgets::Show(redPoint,
                  GlobalData::localData != nullptr && GlobalData::localData->taskState.redPointState);
}

void TaskUITips::OnClick() {
    // The task screen may close after this tip is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<TaskUITips> self = engine::Ref<TaskUITips>::From(this);
    FPSUIControl::Instance()->OpenTaskUI(
        [self] {
            if (self) {
                self->InitUI();
            }
        },
        static_cast<int32_t>(timeEnum), GoodsType::None);
}

} // namespace game
