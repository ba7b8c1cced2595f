/*
 * Drives a slider by interpolation, switching its own Update on in Play and off again at the end.
 * Init sets the starting value, and UpdateSlider is the one place that writes the value to the
 * widget.
 */
#include "ui/battle/animations/SliderChangeAni.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"

namespace game {

void SliderChangeAni::Awake() {
    SetEnabled(false);
}

void SliderChangeAni::Init() {
    if (slider) {
        from = current = slider->value();
    }
}

void SliderChangeAni::Init(float value, float min, float max) {
    if (slider) {
        // The range is set before the value, so the value is applied against the new limits.
        slider->SetMinValue(min);
        slider->SetMaxValue(max);
    }
    from = current = value;
    UpdateSlider(value);
}

void SliderChangeAni::Play(float target, float duration) {
    if (target == from) {
        return;
    }
    to = target;
    aniDt = totalTime = duration;
    aniAble = true;
    SetEnabled(true);
}

void SliderChangeAni::UpdateSlider(float value) {
    current = value;
    if (slider) {
        slider->SetValue(value);
    }
}

void SliderChangeAni::Update() {
    if (!aniAble) {
        SetEnabled(false);
        return;
    }
    totalTime -= engine::Time::deltaTime();
    if (totalTime <= 0.0f) {
        UpdateSlider(to);
        aniAble = false;
        SetEnabled(false);
        return;
    }
    // totalTime counts down: from 0 to 100 over 2 seconds, with 1.5 left, progress is 0.25 and the
    // slider shows 25.
    UpdateSlider(engine::Mathf::Lerp(from, to, aniDt > 0.0f ? (aniDt - totalTime) / aniDt : 1.0f));
}

void SliderChangeAni::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
