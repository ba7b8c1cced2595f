/*
 * Fills a tip with its text, starts its timed release and plays its clip by a route chosen from
 * the time scale.
 */
#include "ui/battle/popups/GlobalTipsUI.h"

#include "actors/animevents/AnimationUtils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"

namespace game {

void GlobalTipsUI::Awake() {
    delayRelease = gameObject()->GetComponent<DelayReleaseObj>();
}

void GlobalTipsUI::ResetData(const std::string& msg) {
    if (tipTxt) {
        tipTxt->SetText(msg);
    }
    if (delayRelease) {
        delayRelease->DelayRelease(false);
    }
    if (!ani) {
        return;
    }
    if (engine::Time::timeScale() > 0.0f) {
        ani->Play(TipsClip);
        return;
    }
    // At time scale 0 a coroutine drives the clip; the one before it is stopped first, so that two
    // never drive it together.
    StopCoroutine(aniCor);
    aniCor = StartCoroutine(AnimationUtils::PlayAnimation(ani, TipsClip, nullptr));
}

void GlobalTipsUI::OnDisable() {
    StopCoroutine(aniCor);
    aniCor = {};
}

void GlobalTipsUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
