/*
 * Counts a displayed integer towards a target, with Update enabled only while a count is pending.
 * Init sets the start, Play the target and timing, and Update shows the values through Show until
 * Stop writes the exact target.
 */
#include "ui/battle/animations/TextChangeAni.h"

#include "core/framework/audio/AudioManager.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"

namespace game {

namespace {
constexpr int32_t SoundMask = 254;
}

void TextChangeAni::Awake() {
    SetEnabled(false);
}

void TextChangeAni::Init(int32_t value, const std::string& textSuffix) {
    from = to = value;
    suffix = textSuffix;
    hasSuffix = !textSuffix.empty();
    Show(value);
}

void TextChangeAni::Show(int32_t value) {
    currentValue = value;
    if (!text) {
        return;
    }
    // A suffix overrides isZeroNull, so 0 with the suffix "x" shows "0x".
    if (hasSuffix) {
        text->SetText(std::to_string(value) + suffix);
    } else {
        text->SetText(value == 0 && isZeroNull ? std::string() : std::to_string(value));
    }
}

void TextChangeAni::Play(int32_t target, float duration, float delay) {
    if (target == from) {
        return;
    }
    to = target;
    delayTime = delay;
    aniDt = totalTime = duration;
    // Four clips over 2 seconds give one every 0.5 seconds; a clipCount of zero or less turns them
    // off.
    clipDuration = clipCount > 0 ? duration / static_cast<float>(clipCount) : 0.0f;
    clipDt = 0.0f;
    aniAble = true;
    SetEnabled(true);
}

void TextChangeAni::Update() {
    if (!aniAble) {
        SetEnabled(false);
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (delayTime > 0.0f) {
        delayTime -= dt;
        return;
    }
    const float progress = aniDt > 0.0f ? (aniDt - totalTime) / aniDt : 1.0f;
    // The cast drops the fraction: counting from 0 to 10, a progress of 0.25 gives 2.5 and shows
    // 2.
    Show(static_cast<int32_t>(
        engine::Mathf::Lerp(static_cast<float>(from), static_cast<float>(to), progress)));
    if (clipDuration > 0.0f && changeClip) {
        clipDt += dt;
        if (clipDt >= clipDuration) {
            clipDt = 0.0f;
            AudioManager::Instance()->PlayClip(changeClip, SoundMask, false, 1.0f);
        }
    }
    totalTime -= dt;
    if (totalTime <= 0.0f) {
        Stop();
    }
}

void TextChangeAni::Stop() {
    Show(to);
    aniAble = false;
    // The reached target becomes the next start, so a following Play counts on without another
    // Init.
    from = to;
    SetEnabled(false);
}

void TextChangeAni::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
