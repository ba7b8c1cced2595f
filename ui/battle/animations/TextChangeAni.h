#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace game {

// Counts a number text from one value to another over a time of game time, after an optional
// delay, with `clipCount` clips spread over the count. Idle (per-frame work off) between counts.
class TextChangeAni : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    bool isZeroNull = false; // 0 without a suffix shows an empty text
    int32_t clipCount = 0;
    engine::Ref<engine::AudioClip> changeClip;

    static constexpr auto Fields() {
        using T = TextChangeAni;
        return std::tuple{engine::Field<&T::text>("text"), engine::Field<&T::isZeroNull>("isZeroNull"),
                          engine::Field<&T::clipCount>("clipCount"),
                          engine::Field<&T::changeClip>("changeClip")};
    }

    void Awake() override;
    // Shows `from` (with the suffix when one is given) and counts from it next.
    void Init(int32_t from, const std::string& suffix);
    // Counts to `to` in `duration` seconds after `delay`; nothing when `to` is the value shown.
    void Play(int32_t to, float duration, float delay);
    // Ends the count, showing its target.
    void Stop();
    bool isPlaying() const { return aniAble; }
    int32_t value() const { return currentValue; }

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Show(int32_t value);

    int32_t currentValue = 0;
    int32_t from = 0;
    int32_t to = 0;
    std::string suffix;
    bool hasSuffix = false;
    float aniDt = 0.0f;
    float totalTime = 0.0f;
    bool aniAble = false;
    float clipDuration = 0.0f;
    float clipDt = 0.0f;
    float delayTime = 0.0f;
};

} // namespace game
