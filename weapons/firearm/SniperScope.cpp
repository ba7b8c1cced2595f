/*
 * Runs the scope as a small state machine: Toggle sets up a zoom, Step advances it frame by frame,
 * and `isDoAction` blocks another Toggle until it ends. Close skips the zoom, and the shot methods
 * use `lastIsOpenScope` to reopen later.
 */
#include "weapons/firearm/SniperScope.h"

#include "platform/engine/math/Mathf.h"

namespace game {

SniperScope::SniperScope(const Settings& settings, float closeFov)
    : settings(settings), closeFov(closeFov), openFov(closeFov / settings.scopeMultiple), fov(closeFov),
      dispersion(settings.scopeCloseDispersion) {}

bool SniperScope::Toggle() {
    if (isDoAction) {
        return false;
    }
    isDoAction = true;
    isScopeOpen = lastIsOpenScope = !isScopeOpen;
    dispersion = isScopeOpen ? settings.scopeOpenDispersion : settings.scopeCloseDispersion;
    zoomStart = isScopeOpen ? closeFov : openFov;
    zoomTarget = isScopeOpen ? openFov : closeFov;
    // False while opening, so CanShoot holds fire until Step finishes; while closing it stays true
    // until the zoom ends.
    isScopeUIOpen = !isScopeOpen;
    t = 0.0f;
    waited = 0.0f;
    return true;
}

void SniperScope::Step(float frameTime) {
    if (!isDoAction) {
        return;
    }
    // At speed 20 and 0.02 s frames, t goes 0.4, 0.8, 1.2: three zoom frames before the wait.
    if (t <= 1.0f) {
        t += frameTime * settings.scopeSpeed;
        fov = engine::Mathf::Lerp(zoomStart, zoomTarget, t);
        return;
    }
    if (isScopeOpen && waited < settings.openScopeWait) {
        waited += frameTime;
        return;
    }
    isDoAction = false;
    isScopeUIOpen = isScopeOpen;
}

void SniperScope::Close() {
    if (!isScopeOpen) {
        return;
    }
    dispersion = settings.scopeCloseDispersion;
    fov = closeFov;
    isScopeOpen = isScopeUIOpen = lastIsOpenScope = isDoAction = false;
}

void SniperScope::AfterShot(FPSFireInputMode mode) {
    if ((mode == FPSFireInputMode::TouchAndAimCloseScope || settings.shotAndCloseScope) && isScopeOpen) {
        Close();
        // Must follow Close(), which clears this flag.
        lastIsOpenScope = true;
    }
}

void SniperScope::ShotEndAndOpenScope(FPSFireInputMode mode, bool clipEmpty) {
    if (mode != FPSFireInputMode::TouchUp && settings.showEndAndOpenScope && lastIsOpenScope &&
        !isScopeOpen && !clipEmpty) {
        Toggle();
    }
}

} // namespace game
