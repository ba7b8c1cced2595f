#pragma once

#include "core/framework/objects/DelayReleaseObj.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace game {

// The pooled tip toast: a short message that plays its clip and gives itself back to the pool
// after its delayed-return time (its `DelayReleaseObj`). Opened by `FPSUIControl::ShowTipsUI`;
// several can be out at once. While the game is paused its clip and its return run in real time.
class GlobalTipsUI : public engine::Behaviour {
public:
    static constexpr const char* TipsClip = "GlobalTips";

    engine::Ref<engine::Text> tipTxt;
    engine::Ref<engine::Animation> ani;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&GlobalTipsUI::tipTxt>("tipTxt"),
                          engine::Field<&GlobalTipsUI::ani>("ani")};
    }

    void Awake() override;
    // Shows `msg` and starts the clip and the return.
    void ResetData(const std::string& msg);

    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Ref<DelayReleaseObj> delayRelease;
    engine::Coroutine aniCor;
};

} // namespace game
