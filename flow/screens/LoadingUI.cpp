/*
 * Animates a waiting text and can also show a percentage. Both write the same label through
 * SetText, so while the animation runs its next step replaces a percentage shown before it.
 */
#include "flow/screens/LoadingUI.h"

#include "core/framework/utils/StrExt.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"

#include <algorithm>
#include <utility>

namespace game {

void LoadingUI::Awake() {
    aniStr = {"", ".", "..", "..."};
    // A label assigned beforehand is kept; the search, which includes inactive children, is only a
    // fallback.
    if (!progressUI) {
        progressUI = GetComponentInChildren<engine::Text>(true);
    }
}

void LoadingUI::OnEnable() {
    aniAble = true;
    aniDT = 0.0f;
    aniIndex = 0;
    SetText(ShowingText);
}

void LoadingUI::OnDisable() {
    aniAble = false;
}

void LoadingUI::LateUpdate() {
    if (!aniAble) {
        return;
    }
    aniDT += engine::Time::deltaTime();
    if (aniDT <= AniStepSeconds + TimeEpsilon) {
        return;
    }
    // Time beyond the step is dropped, not carried over: with 0.2 s frames the text changes at 0.6
    // s and counting restarts from zero.
    aniDT = 0.0f;
    const std::string& dots = aniStr[static_cast<size_t>(aniIndex % 4)];
    ++aniIndex;
    SetText(StrExt::Format("Loading{0}", dots));
}

void LoadingUI::InitProgress(float start, float end) {
    m_start = start;
    m_end = end;
}

void LoadingUI::UpdateProgress(float progress) {
    // The ends may come in either order. A range of 0.2 to 0.6 at progress 0.5 gives 100 x (0.2 +
    // 0.4 x 0.5), shown as "40%". Progress itself is not clamped.
    const float lo = std::min(m_start, m_end);
    const float hi = std::max(m_start, m_end);
    const int32_t value = engine::Mathf::RoundToInt(100.0f * (lo + (hi - lo) * progress));
    SetText(StrExt::Format("{0}%", value));
}

const std::string& LoadingUI::text() const {
    // Static, so the returned reference stays valid when there is no label.
    static const std::string none;
    return progressUI ? progressUI->text() : none;
}

void LoadingUI::SetText(std::string value) {
    if (progressUI) {
        progressUI->SetText(std::move(value));
    }
}

} // namespace game
