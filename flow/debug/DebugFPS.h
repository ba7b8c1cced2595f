#pragma once

#include "core/framework/singletons/PersistentSingleton.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/GUI.h"

#include <string>
#include <string_view>

namespace game {

// An on-screen frames-per-second label for development. While active it refreshes its text
// every 0.1 s (counted in fixed physics steps, as the original aid does); active or not it
// draws the last text in its rectangle on every interface pass.
class DebugFPS : public PersistentSingleton<DebugFPS> {
public:
    static constexpr std::string_view typeName = "DebugFPS";
    static constexpr int32_t FontSize = 50;

    void Start() override;
    void OnGUI() override;
    void SetActive(bool able);

    const std::string& fpsText() const { return fps; }
    const engine::Rect& labelRect() const { return m_Rect; }

private:
    engine::GUIStyle m_style;
    engine::Rect m_Rect{0.0f, 0.0f, 200.0f, 200.0f};
    bool active = false;
    float activeDt = 0.0f;
    std::string fps;
};

} // namespace game
