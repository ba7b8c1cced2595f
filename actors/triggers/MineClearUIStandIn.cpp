#include "actors/triggers/MineClearUIStandIn.h"

#include <algorithm>

#include "platform/engine/core/Time.h"

namespace game {

void MineClearUIStandIn::SetAble(bool able, float clearTime) {
    clearAble = able;
    clearDt = 0.0f;
    clearDuration = clearTime;
}

void MineClearUIStandIn::Update() {
    if (!clearAble) {
        return;
    }
    clearDt = std::min(clearDt + engine::Time::deltaTime(), clearDuration);
    if (clearDt < clearDuration) {
        return;
    }
    clearAble = false;
    // A copy: the completion may release the trigger, which clears the callback.
    if (std::function<void()> complete = onClearComplete) {
        complete();
    }
}

} // namespace game
