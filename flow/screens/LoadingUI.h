#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <string>

namespace game {

// The loading screen: an overlay owned by the scene flow, shown while templates warm and scenes
// load. Each showing starts the text at "加载中..."; then, every half second of game time, it
// reads "Loading" followed by no, one, two and three dots in turn.
class LoadingUI : public engine::Behaviour {
public:
    static constexpr float AniStepSeconds = 0.5f;
    // Summed frame steps drift by float rounding; a sum within this of the step counts as it.
    static constexpr float TimeEpsilon = 1e-5f;
    static constexpr const char* ShowingText = "加载中...";

    engine::Ref<engine::Text> progressUI;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The range a progress of 0 to 1 maps into.
    void InitProgress(float start, float end);
    // Shows 100 x (lo + (hi - lo) x progress) as a whole percentage (halves to even).
    void UpdateProgress(float progress);

    const std::string& text() const;

private:
    void SetText(std::string value);

    float m_start = 0.0f;
    float m_end = 1.0f;
    bool aniAble = false;
    float aniDT = 0.0f;
    int32_t aniIndex = 0;
    std::array<std::string, 4> aniStr;
};

} // namespace game
