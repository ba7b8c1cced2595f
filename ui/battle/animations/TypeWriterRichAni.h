#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace game {

// Types a text that may hold colour runs ("<color=#RRGGBBAA>...</color>") into its text widget,
// `charsPerSecond` characters a second of real time (it runs while the game is paused), with an
// extra `delayOnSpace` seconds after each space. A colour run being typed is closed after its
// last shown character, so the widget always holds well-formed rich text.
class TypeWriterRichAni : public engine::Behaviour {
public:
    // Where a character of the plain text stands in the authored text.
    struct Cont {
        int32_t realIdx = 0;
        bool bCont = false; // inside a colour run
        std::string endStr = "</color>";
    };

    std::string val;
    float charsPerSecond = 20.0f;
    float delayOnSpace = 1.0f;
    bool playClip = false;
    engine::Ref<engine::AudioClip> writerClip;
    // Raised when the whole text is shown.
    std::function<void()> onFinished;

    static constexpr auto Fields() {
        using T = TypeWriterRichAni;
        return std::tuple{engine::Field<&T::charsPerSecond>("charsPerSecond"),
                          engine::Field<&T::delayOnSpace>("delayOnSpace"),
                          engine::Field<&T::playClip>("playClip"),
                          engine::Field<&T::writerClip>("writerClip")};
    }

    void Awake() override;
    // Types `content` from the start (a running text stops where it is).
    void WordByWord(const std::string& content);
    // Shows the whole text now.
    void QuickShow() { Finish(); }
    void Finish();
    bool isPlaying() const { return isActive; }
    bool complete() const { return isComplete; }

    // The plain text of `text` (the characters of its colour runs without their tags); fills the
    // position map. A text without runs is returned as it is.
    std::string ReplaceCharInTag(const std::string& text);
    const std::map<int32_t, Cont>& realPositions() const { return realPosList; }

    void Update() override;

private:
    void ShowUpTo(int32_t offset);
    void Complete();

    engine::Ref<engine::Text> mLabel;
    std::string mFullText;
    int32_t mCurrentOffset = 0;
    float mNextChar = 0.0f;
    bool mReset = false;
    bool isActive = false;
    bool isComplete = true;
    std::map<int32_t, Cont> realPosList;
};

} // namespace game
