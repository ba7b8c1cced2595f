#pragma once

#include <cstdint>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Ref.h"

namespace game {

// A hand-held weapon's two state machines, driven together: every trigger, reset and parameter
// goes to the arms' and, unless the weapon has no model state machine of its own, to the weapon's.
// Either may be missing (a weapon not yet handed its arms); a missing one is skipped.
struct PairedAnimators {
    engine::Ref<engine::Animator> weapon;
    engine::Ref<engine::Animator> arms;
    bool armsOnly = false;

    template <class Call> void ForEach(Call&& call) const {
        if (arms) {
            call(*arms);
        }
        if (!armsOnly && weapon) {
            call(*weapon);
        }
    }
    void SetTrigger(int32_t id) const {
        ForEach([id](engine::Animator& a) { a.SetTrigger(id); });
    }
    void ResetTrigger(int32_t id) const {
        ForEach([id](engine::Animator& a) { a.ResetTrigger(id); });
    }
    // sets the trigger, or resets it
    void Trigger(int32_t id, bool reset) const {
        if (reset) {
            ResetTrigger(id);
        } else {
            SetTrigger(id);
        }
    }
    void SetFloat(int32_t id, float value) const {
        ForEach([id, value](engine::Animator& a) { a.SetFloat(id, value); });
    }
    void SetInteger(int32_t id, int32_t value) const {
        ForEach([id, value](engine::Animator& a) { a.SetInteger(id, value); });
    }
};

} // namespace game
