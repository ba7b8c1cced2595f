#pragma once

#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

// A screen whose own issue has not landed yet. The opener's operation for it opens one of these
// in place of the screen: a persistent object that draws nothing, logs "screen opened:
// <component>" and "screen pending: <template>" (the catalogue's template path), answers its
// caller as a player who does not touch it would, and logs "screen closed: <component>" when it
// closes. Each later screen issue replaces its own file of ui/battle/pending/ with the real
// screens and deletes its use of this class.
//
// The object lives until it closes (across scene loads, as a pooled screen does); closing it
// early drops its answer.
class PendingScreen : public engine::Behaviour {
public:
    // How the pending screens answer; tests and the scenarios may change them.
    struct Answers {
        float closeSeconds = 1.0f; // game time before a pending screen answers and closes
    };
    static Answers& answers();

    // Opens the pending screen `component` of the catalogue entry `entryName`.
    static engine::Ref<PendingScreen> Open(std::string component, PreCreatedObject PreCreatedUIAssets::*entry,
                                           std::string_view entryName);

    // After `seconds` of game time: closes, then calls `answer` (when given). A screen closed
    // before never answers.
    void AnswerAfter(float seconds, std::function<void()> answer);
    // As AnswerAfter with `answers().closeSeconds`.
    void AnswerLater(std::function<void()> answer);
    // Closes now (logged once) and destroys the object; the pending answer is dropped.
    void Close();
    bool isOpen() const { return open; }

private:
    engine::Coroutine answerCor;
    bool open = false;
};

} // namespace game
