/*
 * Reveals a stored text by showing a prefix that grows as game time passes. Init loads the text,
 * Play lets Update run, and both the last character and Stop end in Finish.
 */
#include "ui/battle/animations/TypeWriterAni.h"

#include "core/framework/audio/AudioManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"

#include <algorithm>

namespace game {

namespace {
constexpr int32_t SoundMask = 254;
}

void TypeWriterAni::Awake() {
    myText = gameObject()->GetComponent<engine::Text>();
}

void TypeWriterAni::Init(const std::string& text, float speed) {
    timer = 0.0f;
    isActive = false;
    words = text;
    currentPos = 0;
    // A speed of 0.05 is raised to 0.2.
    charsPerSecond = std::max(MinSecondsPerChar, speed);
    if (myText) {
        myText->SetText("");
    }
}

void TypeWriterAni::Update() {
    if (!isActive) {
        return;
    }
    timer += engine::Time::deltaTime();
    if (timer < charsPerSecond) {
        return;
    }
    timer = 0.0f;
    ++currentPos;
    if (myText) {
        myText->SetText(words.substr(0, currentPos));
    }
    if (playClip && writerClip) {
        AudioManager::Instance()->PlayClip(writerClip, SoundMask, false, 1.0f);
    }
    // An empty text also finishes here, on the first step.
    if (currentPos >= words.size()) {
        Finish();
    }
}

void TypeWriterAni::Finish() {
    isActive = false;
    timer = 0.0f;
    // Back at the start, so another Play types the same text again.
    currentPos = 0;
    if (myText) {
        myText->SetText(words);
    }
}

} // namespace game
