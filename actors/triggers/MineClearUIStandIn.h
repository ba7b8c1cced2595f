#pragma once

#include <functional>

#include "platform/engine/core/Behaviour.h"

namespace game {

// Stand-in for the battle screens' mine-clearing panel until that screen is built: it runs the
// timed clear its trigger asks for and draws nothing. It promises:
// - SetAble(true, t): a clear of t seconds of scaled game time starts from zero (`clearAble`);
// - SetAble(false, t): a clear under way stops, without completion;
// - when a clear has run its time, `clearAble` goes false and `onClearComplete` is called once;
// - `progress`: the share of the clear done, 0 to 1.
// A pooled object, held by its trigger from the trigger's set-up to its release.
class MineClearUIStandIn : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "DynamicTrigger/MineClearUI";

    std::function<void()> onClearComplete;
    bool clearAble = false;
    float clearDt = 0.0f;       // seconds cleared
    float clearDuration = 1.0f; // seconds needed

    void SetAble(bool able, float clearTime);
    float progress() const { return clearDuration > 0.0f ? clearDt / clearDuration : 1.0f; }

    void Update() override;
};

} // namespace game
