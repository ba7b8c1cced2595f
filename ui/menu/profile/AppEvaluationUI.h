#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <functional>

namespace game {

// The pooled rate-the-app dialog. The star button opens the store page of the game and closes;
// cancel and close only close. The banner is hidden while it is out. Whether the player rated
// is not kept.
class AppEvaluationUI : public engine::Behaviour {
public:
    static constexpr const char* GameTitle = "Vantor Brigade";
    static constexpr int32_t DescWord = 1034;

    // authored
    engine::Ref<engine::Button> starBtn;
    engine::Ref<engine::Button> cancelBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> EvaluationName;
    engine::Ref<engine::Text> EvaluationDesc;

    static constexpr auto Fields() {
        using T = AppEvaluationUI;
        return std::tuple{engine::Field<&T::starBtn>("starBtn"), engine::Field<&T::cancelBtn>("cancelBtn"),
                          engine::Field<&T::closeBtn>("closeBtn"),
                          engine::Field<&T::EvaluationName>("EvaluationName"),
                          engine::Field<&T::EvaluationDesc>("EvaluationDesc")};
    }

    // `onClose` runs once, after the dialog went back to the pool.
    void InitUI(std::function<void()> onClose);
    void GoToEvaluation();
    void ClosePanel();

    bool isOpen() const { return open; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void CloseCommon();
    void Wire(bool on);

    std::function<void()> onCloseEvt;
    bool open = false;
};

} // namespace game
