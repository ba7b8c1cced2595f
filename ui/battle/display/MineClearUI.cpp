/*
 * Runs a timed clear: a ring, a countdown text and sounds, ending in a completion callback and a
 * delayed hide. SetAble arms it and Update drives it, through StepClear while clearAble is set and
 * then through a closing phase while completeAniAble is set. StepClear hands over from the first
 * flag to the second, and with neither set Update does nothing.
 */
#include "ui/battle/display/MineClearUI.h"

#include "core/framework/audio/AudioManager.h"
#include "core/framework/utils/Utils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "ui/battle/ScreenWidgets.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace game {

namespace {

constexpr int32_t SoundChannels = 254;

} // namespace

void MineClearUI::Play(const engine::Ref<engine::AudioClip>& clip) {
    if (clip) {
        AudioManager::Instance()->PlayClip(clip, SoundChannels, false, 1.0f);
    }
}

// Timers and flags are wiped in both directions, so a reused panel starts from zero. Passing false
// during a clear drops it without calling onClearComplete.
void MineClearUI::SetAble(bool able, float clearTime) {
    widgets::Show(clearRoot, able);
    clearAble = able;
    clearDt = 0.0f;
    clipDt = 0.0f;
    completeAniDt = 0.0f;
    completeAniAble = false;
    clearDuration = clearTime;
    Paint(0.0f);
    widgets::SetText(countDown, "00:00");
    if (!able) {
        if (uiAni) {
            uiAni->Stop();
        }
        return;
    }
    if (aniGroup) {
        aniGroup->alpha = 1.0f;
    }
    if (aniRoot) {
        aniRoot->SetLocalScale(engine::Vector3::one());
    }
    if (uiAni) {
        uiAni->Play(ShowClip);
    }
    Play(clearClip);
}

// Both halves take the colour between red and green at t and fill to half a circle each at 1.
void MineClearUI::Paint(float t) {
    const engine::Color colour = engine::Color::Lerp(redColor, greenColor, t);
    for (const engine::Ref<engine::Image>& half : {circleLeft, circleRight}) {
        if (half) {
            half->color = colour;
            half->SetFillAmount(0.5f * t);
        }
    }
}

void MineClearUI::Update() {
    const float dt = engine::Time::deltaTime();
    if (clearAble) {
        StepClear(dt);
        return;
    }
    if (!completeAniAble) {
        return;
    }
    completeAniDt += dt;
    if (completeAniDt > HideAfterSeconds) {
        SetAble(false, 1.0f);
    }
}

void MineClearUI::StepClear(float dt) {
    clearDt += dt;
    clipDt += dt;
    if (clipDt > clipDuration) {
        clipDt = 0.0f;
        Play(clearingClip);
    }
    // A duration of zero fails this test at once, so the division below never sees it. At 1.5 s of
    // a 3-s clear t is 0.5: both half circles stand at 0.25 and 150 hundredths are left.
    if (clearDt < clearDuration) {
        const float t = clearDt / clearDuration;
        Paint(t);
        // Hundredths of the time left, read as minutes and seconds: a 3-s clear starts at 05:00.
        widgets::SetText(countDown, Utils::GetCountDownFormat(
                                        static_cast<int32_t>((1.0f - t) * clearDuration * 100.0f), false));
        return;
    }
    Paint(1.0f);
    widgets::SetText(countDown, "00:00");
    clearAble = false;
    if (uiAni) {
        uiAni->Play(EndClip);
    }
    Play(clearEndClip);
    // The closing phase is set up before the callback runs, so a callback that calls SetAble has
    // the last word.
    completeAniAble = true;
    completeAniDt = 0.0f;
    // A copy: the completion may release the trigger, which clears the callback.
    if (std::function<void()> complete = onClearComplete) {
        complete();
    }
}

void MineClearUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
