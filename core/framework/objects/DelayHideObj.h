#pragma once

#include "platform/engine/core/Behaviour.h"

namespace game {

// Hides its object `waitTime` seconds of game time after each showing. The wait runs on the
// `Game` host, so it goes on while the object is inactive, and it is stopped whenever the
// object is hidden by any path (so a new showing waits a full `waitTime` again).
class DelayHideObj : public engine::Behaviour {
public:
    float waitTime = 1.0f; // seconds

    void OnEnable() override;
    void OnDisable() override;

    // Shows or hides the object; nothing when it is already in that state.
    void SetActive(bool active);

private:
    static engine::Routine HideAfter(engine::Ref<DelayHideObj> target, float seconds);

    bool isActive = false;
    engine::Coroutine hideCor;
};

} // namespace game
