/*
 * Samples the frame rate at intervals and keeps the text between samples, so the label stays
 * readable instead of changing on each interface pass.
 */
#include "flow/debug/DebugFPS.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/system/Screen.h"

#include <cstdio>

namespace game {

void DebugFPS::Start() {
    m_style.fontSize = FontSize;
    m_Rect = engine::Rect(static_cast<float>(engine::Screen::width() / 2),
                          static_cast<float>(engine::Screen::height() / 2), 200.0f, 200.0f);
}

void DebugFPS::SetActive(bool able) {
    activeDt = 0.0f;
    active = able;
}

void DebugFPS::OnGUI() {
    if (active) {
        activeDt += engine::Time::fixedDeltaTime();
        if (activeDt > 0.1f) {
            activeDt = 0.0f;
            const float frameTime = engine::Time::unscaledDeltaTime();
            char text[32];
            // A frame time of 0.016 s gives "62.50"; a zero frame time shows "0.00" instead of
            // dividing by zero.
            std::snprintf(text, sizeof text, "%.2f", frameTime > 0.0f ? 1.0 / frameTime : 0.0);
            fps = text;
        }
    }
    engine::GUI::Label(m_Rect, fps, m_style);
}

} // namespace game
