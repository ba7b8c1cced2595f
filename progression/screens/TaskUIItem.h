#pragma once

#include "data/records/TaskState.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

#include <functional>
#include <string_view>

namespace game {

// One row of the task screen: the task's description, its progress as a bar and as "n/m", its
// reward and the claim button (shown live only while the task waits to be claimed). Part of the
// task screen's tree; it tells the screen of a claim through `onClaim`.
class TaskUIItem : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "TaskUIItem";

    // authored
    engine::Ref<engine::Text> taskDes;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> awardCount;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Button> receiveButton;
    engine::Ref<engine::Image> buttonImage; // gold while the task waits to be claimed, grey otherwise

    std::function<void(const TaskStateData&)> onClaim;
    TaskStateData currData;

    void OnEnable() override;
    void OnDisable() override;
    // Shows a record (its row must exist); `Hide` empties the row's place.
    void UpdateContent(const TaskStateData& record);
    void Hide();

    // The bar's value: a started task never shows an empty bar.
    static float SliderValue(int32_t progress, int32_t required);

    static constexpr auto Fields() {
        using S = TaskUIItem;
        using engine::Field;
        return std::tuple{Field<&S::taskDes>("taskDes"),        Field<&S::progressText>("progressText"),
                          Field<&S::awardCount>("awardCount"),  Field<&S::buttonText>("buttonText"),
                          Field<&S::progress>("progress"),      Field<&S::receiveButton>("receiveButton"),
                          Field<&S::buttonImage>("buttonImage")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void OnClickReceiveAwardBtn();
    engine::ListenerId claimListener = 0;
};

} // namespace game
