#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Slider.h"

namespace game {

// Moves a slider from one value to another over a time of game time. `from` stays where Init put
// it: callers Init with the value shown before each Play. Idle between moves.
class SliderChangeAni : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> slider;

    static constexpr auto Fields() { return std::tuple{engine::Field<&SliderChangeAni::slider>("slider")}; }

    void Awake() override;
    // From the slider's own value and range.
    void Init();
    // Sets the range and shows `from`.
    void Init(float from, float min, float max);
    // Moves to `to` in `duration` seconds; nothing when `to` equals `from`.
    void Play(float to, float duration);
    // Shows `value` at once.
    void UpdateSlider(float value);
    bool isPlaying() const { return aniAble; }

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    float current = 0.0f;
    float from = 0.0f;
    float to = 0.0f;
    float aniDt = 0.0f;
    float totalTime = 0.0f;
    bool aniAble = false;
};

} // namespace game
