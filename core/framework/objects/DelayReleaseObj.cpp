/*
 * DelayRelease starts a coroutine that waits, restores the child poses if `reset` is set and ends
 * in Release, which hands the object to PoolManager. `releaseCor` holds the one pending wait, so a
 * second DelayRelease starts the delay afresh and a direct Release cancels it.
 */
#include "core/framework/objects/DelayReleaseObj.h"

#include "core/framework/objects/ResetObjHandle.h"
#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/Time.h"

namespace game {

void DelayReleaseObj::Awake() {
    waitRealDelay = WaitForSecondsRealtime(delay);
}

void DelayReleaseObj::DelayRelease(bool resetParentOnRelease) {
    resetParent = resetParentOnRelease;
    StopCoroutine(releaseCor);
    releaseCor = StartCoroutine(ReleaseAfterDelay());
}

void DelayReleaseObj::Release(bool resetParentOnRelease) {
    if (IsDestroyed()) {
        return;
    }
    StopCoroutine(releaseCor);
    releaseCor = {};
    if (resetParentOnRelease) {
        resetParent = false;
    }
    PoolManager::ReleaseObject(gameObject(), resetParentOnRelease);
}

// Ends with the release, or when the object is disabled first.
engine::Routine DelayReleaseObj::ReleaseAfterDelay() {
    if (engine::Time::timeScale() <= 0.0f) {
        // Taken again because `delay` may have changed since Awake.
        waitRealDelay.waitTime = delay;
        waitRealDelay.ResetDelayTime();
        co_await waitRealDelay;
    } else {
        co_await engine::WaitForSeconds(delay);
    }
    // PoolManager poses only the object itself on the next spawn, so moved child bodies must be
    // put back here.
    if (reset) {
        if (engine::Ref<ResetObjHandle> poses = GetComponent<ResetObjHandle>()) {
            poses->ResetObj();
        }
    }
    Release(resetParent);
}

} // namespace game
