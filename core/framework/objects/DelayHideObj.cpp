/*
 * OnEnable starts the wait, and SetActive(false), which OnDisable also calls, stops it and
 * switches the object off. `isActive` ends the loop between these calls.
 */
#include "core/framework/objects/DelayHideObj.h"

#include "core/framework/singletons/Game.h"
#include "platform/engine/routine/Waits.h"

namespace game {

void DelayHideObj::OnEnable() {
    isActive = true;
    Game::CancelCall(hideCor);
    hideCor = Game::Instance()->StartCoroutine(HideAfter(engine::Ref<DelayHideObj>::From(this), waitTime));
}

void DelayHideObj::OnDisable() {
    SetActive(false);
}

void DelayHideObj::SetActive(bool active) {
    if (isActive == active) {
        return;
    }
    // Set before the object is switched, so the OnDisable this causes finds the state unchanged
    // and returns at once.
    isActive = active;
    if (!active) {
        Game::CancelCall(hideCor);
        hideCor = {};
    }
    owner().SetActive(active);
}

// Ends after one wait; a hidden or destroyed target is left alone.
engine::Routine DelayHideObj::HideAfter(engine::Ref<DelayHideObj> target, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (target) {
        target->SetActive(false);
    }
}

} // namespace game
