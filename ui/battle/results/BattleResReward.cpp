/*
 * Runs the star and crown bar: InitUI resets the marks and hooks the slider, then PlaySliderAni
 * arms the marks and starts the fill. Each slider step reaches OnValueChanged, which lights the
 * armed marks whose threshold has been passed. InitUI has to come first because it attaches that
 * listener; DisposeUI stops the fill and detaches it.
 */
#include "ui/battle/results/BattleResReward.h"

#include "battle/BattleData.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/routine/Waits.h"

#include <algorithm>

namespace game {

engine::Ref<engine::Image> BattleResReward::Dot(size_t mark) const {
    const std::array<engine::Ref<engine::Image>, 4> dots{dot1, dot2, dot3, dot4};
    return dots[mark];
}

engine::Ref<engine::Image> BattleResReward::Box(size_t mark) const {
    const std::array<engine::Ref<engine::Image>, 4> boxes{box1, box2, box3, box4};
    return boxes[mark];
}

void BattleResReward::InitUI(bool isOpenStar1, bool isOpenStar2, bool isOpenStar3, bool isOpenCrown) {
    // Drops the listener of an earlier reveal, which would otherwise stay beside the one added
    // below.
    DisposeUI();
    isOpen = {isOpenStar1, isOpenStar2, isOpenStar3, isOpenCrown};
    callStar = {};
    lit = {};
    for (size_t mark = 0; mark < 4; ++mark) {
        if (auto dot = Dot(mark)) {
            dot->color = dotBlack;
        }
        if (auto box = Box(mark)) {
            box->sprite = isOpen[mark] ? boxOpen : boxClose;
        }
    }
    if (slider) {
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(1.0f);
        // Set without notice and before the listener is added, so the reset to 0 lights nothing.
        slider->SetValueWithoutNotify(0.0f);
        slider->onValueChanged.AddListener([this](float value) { OnValueChanged(value); });
    }
}

void BattleResReward::PlaySliderAni(float progress, float animDuration) {
    callStar = {true, true, true, true};
    StopCoroutine(fillCor);
    fillCor = StartCoroutine(FillSlider(progress, animDuration));
}

engine::Routine BattleResReward::FillSlider(float target, float duration) {
    // Ends when the bar reaches `target`; the screen's close stops it earlier.
    const float from = slider ? slider->value() : 0.0f;
    float elapsed = 0.0f;
    while (slider && elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        // The ratio is capped at 1 so a long last frame can't overshoot. Filling from 0 to 0.6,
        // half the time gives 0.3, which passes 0.264 and lights the first star.
        slider->SetValue(from + (target - from) * std::min(elapsed / duration, 1.0f));
        co_await engine::NextFrame();
    }
    if (slider) {
        // Lands on the exact target, also when the duration is 0 and the loop never runs.
        slider->SetValue(target);
    }
}

void BattleResReward::OnValueChanged(float value) {
    for (size_t mark = 0; mark < 4; ++mark) {
        if (callStar[mark] && value >= thresholds[mark]) {
            // The crown lights only when the battle's countdown had time left.
            if (mark == 3 && BattleData::Settlement.PvpCountdown <= 0) {
                continue;
            }
            Light(mark);
        }
    }
}

void BattleResReward::Light(size_t mark) {
    callStar[mark] = false;
    lit[mark] = true;
    if (auto dot = Dot(mark)) {
        dot->color = dotLight;
    }
    // A box earned before this battle was already drawn open by InitUI.
    if (!isOpen[mark]) {
        if (auto box = Box(mark)) {
            box->sprite = boxOpen;
        }
    }
}

void BattleResReward::DisposeUI() {
    StopCoroutine(fillCor);
    fillCor = {};
    if (slider) {
        slider->onValueChanged.RemoveAllListeners();
    }
}

} // namespace game
