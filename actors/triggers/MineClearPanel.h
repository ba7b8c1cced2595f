#pragma once

#include <functional>

#include "platform/engine/core/Behaviour.h"

namespace game {

// What a mine-clearing trigger needs of its clearing panel, which the battle screens build: a
// timed clear it can start and stop, told back once when a clear has run its time. The panel is a
// pooled object held by its trigger from the trigger's set-up to its release.
class MineClearPanel : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "DynamicTrigger/MineClearUI";

    // Called once when a clear completes; set by the trigger.
    std::function<void()> onClearComplete;

    // (true, t): a clear of t seconds starts from zero; (false, t): a clear under way stops
    // without completing and the panel hides.
    virtual void SetAble(bool able, float clearTime) = 0;
    virtual bool isClearing() const = 0;
};

} // namespace game
