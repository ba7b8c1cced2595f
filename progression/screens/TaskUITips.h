#pragma once

#include "data/records/TaskState.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

#include <string_view>

namespace game {

// The home screen's task tip: one unfinished task of the task controller's tip (its period,
// description and progress) with the saved red point; a tap opens the task screen on that
// period, and closing the screen draws the tip again. Part of the menu's tree.
class TaskUITips : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "TaskUITips";

    // authored
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> des;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> progress;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> redPoint;

    TaskTimeEnum timeEnum = TaskTimeEnum::daily;

    // Draws the tip from the task controller and the red point from the saved task state.
    void InitUI();
    void UpdateRedPoint();
    void OnClick();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static constexpr auto Fields() {
        using S = TaskUITips;
        using engine::Field;
        return std::tuple{Field<&S::title>("title"),   Field<&S::des>("des"),
                          Field<&S::slider>("slider"), Field<&S::progress>("progress"),
                          Field<&S::button>("button"), Field<&S::redPoint>("redPoint")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    engine::ListenerId clickListener = 0;
};

} // namespace game
