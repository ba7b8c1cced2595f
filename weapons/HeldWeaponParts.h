#pragma once

#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace game {

// One press of the attack button on a player's weapon (firearm, melee weapon, grenade): it
// begins once, may be cancelled while it runs, and ends once, which clears the cancel.
struct AttackPhase {
    bool begun = false;
    bool ended = true;
    bool cancelled = false;

    // false when the attack had already begun
    bool Begin() {
        if (begun) {
            return false;
        }
        begun = true;
        ended = false;
        return true;
    }
    // false when it had already ended
    bool End() {
        if (ended) {
            return false;
        }
        *this = AttackPhase{};
        return true;
    }
    // false unless a running attack was not cancelled yet
    bool Cancel() {
        if (!begun || cancelled) {
            return false;
        }
        cancelled = true;
        return true;
    }
};

// A held model's state machine: `machine` when set, else its own object's (added when missing;
// a template made as a document has none yet).
void UseOwnAnimator(engine::Component& owner, engine::Ref<engine::Animator>& machine);

// A weapon sound on the effects channel; a missing clip plays nothing.
void PlayWeaponClip(const engine::Ref<engine::AudioClip>& clip);

} // namespace game
