#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace game {

// Types a plain text into its text widget, one character every `charsPerSecond` seconds (the
// field holds seconds per character, at least 0.2) of game time, with an optional clip per
// character. Idle until Play; finishing shows the whole text.
class TypeWriterAni : public engine::Behaviour {
public:
    static constexpr float MinSecondsPerChar = 0.2f;

    float charsPerSecond = MinSecondsPerChar;
    bool playClip = false;
    engine::Ref<engine::AudioClip> writerClip;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&TypeWriterAni::charsPerSecond>("charsPerSecond"),
                          engine::Field<&TypeWriterAni::playClip>("playClip"),
                          engine::Field<&TypeWriterAni::writerClip>("writerClip")};
    }

    void Awake() override;
    // Sets the text and the speed (seconds per character) and empties the widget; inactive.
    void Init(const std::string& text, float speed);
    void Play() { isActive = true; }
    // Finishes at once.
    void Stop() { Finish(); }
    bool isPlaying() const { return isActive; }

    void Update() override;

private:
    void Finish();

    engine::Ref<engine::Text> myText;
    std::string words;
    float timer = 0.0f;
    std::size_t currentPos = 0;
    bool isActive = false;
};

} // namespace game
