/*
 * Reveals a string in a text widget one character at a time against the unscaled clock. WordByWord
 * only stores the text and raises flags; the next Update builds the plain text and position map,
 * then advances an offset into that plain text. ShowUpTo turns the offset back into a prefix of
 * the authored text through the map. Both ways to the end, running out of characters in Update and
 * Finish, clear isActive and then go through Complete.
 */
#include "ui/battle/animations/TypeWriterRichAni.h"

#include "core/framework/audio/AudioManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace game {

namespace {

constexpr int32_t SoundMask = 254;
constexpr std::size_t OpenTagLength = 17; // "<color=#RRGGBBAA>"

bool IsOpenColourTag(const std::string& text, std::size_t at) {
    // The length test comes first because the index and the iterators below rely on it: 8
    // characters of prefix, 8 hex digits and the closing bracket make 17.
    if (text.size() < at + OpenTagLength || text.compare(at, 8, "<color=#") != 0 ||
        text[at + OpenTagLength - 1] != '>') {
        return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at + 8),
                       text.begin() + static_cast<std::ptrdiff_t>(at + 16),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

} // namespace

void TypeWriterRichAni::Awake() {
    mLabel = gameObject()->GetComponent<engine::Text>();
    if (mLabel) {
        mLabel->SetText("");
    }
}

void TypeWriterRichAni::WordByWord(const std::string& content) {
    isActive = false; // the running text stops where it is
    val = content;
    isComplete = false;
    // The label is cleared and the text parsed in the next Update, which also reads
    // supportRichText at that moment.
    mReset = true;
    isActive = true;
    if (playClip && writerClip) {
        AudioManager::Instance()->PlayClip(writerClip, SoundMask, false, 1.0f);
    }
}

void TypeWriterRichAni::Finish() {
    // A text that is already done returns here, so onFinished is not raised a second time.
    if (!isActive) {
        return;
    }
    isActive = false;
    if (!mReset) {
        mCurrentOffset = static_cast<int32_t>(mFullText.size());
        if (mLabel) {
            mLabel->SetText(val);
        }
    }
    Complete();
}

void TypeWriterRichAni::Complete() {
    // Both callers clear isActive before this, so a handler that calls WordByWord from onFinished
    // starts a new text that stays active.
    isComplete = true;
    if (onFinished) {
        onFinished();
    }
}

std::string TypeWriterRichAni::ReplaceCharInTag(const std::string& text) {
    static const std::regex tagPattern("<[^>]*>[^<]*</[^>]*>");
    realPosList.clear();
    std::string plain;
    auto note = [&](std::size_t at, bool inRun) {
        // The key is the plain index about to be filled. For "a<color=#FF0000FF>bc</color>d" the
        // plain text is "abcd" and the map holds 0 to 0, 1 to 18, 2 to 19 and 3 to 28.
        realPosList[static_cast<int32_t>(plain.size())] = Cont{static_cast<int32_t>(at), inRun, "</color>"};
        plain.push_back(text[at]);
    };
    std::size_t at = 0;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), tagPattern);
         match != std::sregex_iterator(); ++match) {
        const std::size_t start = static_cast<std::size_t>(match->position());
        for (; at < start; ++at) {
            note(at, false);
        }
        const std::string run = match->str();
        const std::size_t open = run.find('>');
        const std::size_t close = run.rfind('<');
        for (std::size_t i = open + 1; i < close; ++i) {
            note(start + i, true);
        }
        at = start + run.size();
    }
    for (; at < text.size(); ++at) {
        note(at, false);
    }
    return plain;
}

void TypeWriterRichAni::Update() {
    if (!isActive) {
        return;
    }
    const float now = engine::Time::unscaledTime();
    const bool rich = mLabel && mLabel->supportRichText;
    if (mReset) {
        mReset = false;
        mNextChar = 0.0f;
        mCurrentOffset = 0;
        if (mLabel) {
            mLabel->SetText("");
        }
        mFullText = rich ? ReplaceCharInTag(val) : val;
    }
    const int32_t length = static_cast<int32_t>(mFullText.size());
    // Catches up after a slow frame by typing several characters. At 20 characters a second a
    // letter typed at 10.00 sets the next time to 10.05; a space typed then, with a delay of 1,
    // sets 11.10.
    while (mCurrentOffset < length && mNextChar <= now) {
        charsPerSecond = std::max(1.0f, charsPerSecond);
        // Tags remain in mFullText when the label is not rich; the opening tag is passed in one
        // step together with the character after it. That can overshoot the end, hence the clamps
        // to length.
        if (IsOpenColourTag(mFullText, static_cast<std::size_t>(mCurrentOffset))) {
            mCurrentOffset += static_cast<int32_t>(OpenTagLength);
        }
        ++mCurrentOffset;
        const char passed = mFullText[static_cast<std::size_t>(std::min(mCurrentOffset, length) - 1)];
        mNextChar = (mNextChar == 0.0f ? now : mNextChar) + 1.0f / charsPerSecond +
                    (passed == ' ' ? delayOnSpace : 0.0f);
        ShowUpTo(std::min(mCurrentOffset, length));
    }
    if (mCurrentOffset >= length) {
        if (playClip && writerClip) {
            AudioManager::Instance()->StopClip(writerClip);
        }
        isActive = false;
        Complete();
    }
}

void TypeWriterRichAni::ShowUpTo(int32_t offset) {
    if (!mLabel) {
        return;
    }
    const bool rich = mLabel->supportRichText;
    if (!rich || offset == 0) {
        mLabel->SetText(mFullText.substr(0, static_cast<std::size_t>(offset)));
        return;
    }
    // With the sample above, offset 2 finds key 1 at 18 inside a run, so the first 19 authored
    // characters are shown plus the closing tag.
    const auto found = realPosList.find(offset - 1);
    if (found == realPosList.end()) {
        mLabel->SetText(val.substr(0, static_cast<std::size_t>(offset)));
        return;
    }
    const Cont& last = found->second;
    std::string shown = val.substr(0, static_cast<std::size_t>(last.realIdx) + 1);
    if (last.bCont) {
        shown += last.endStr;
    }
    mLabel->SetText(shown);
}

} // namespace game
