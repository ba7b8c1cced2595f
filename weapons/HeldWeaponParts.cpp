/*
 * Gives held weapons two shared helpers, one for their animator and one for their sounds.
 */
#include "weapons/HeldWeaponParts.h"

#include "core/framework/audio/AudioManager.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void UseOwnAnimator(engine::Component& owner, engine::Ref<engine::Animator>& machine) {
    if (!machine) {
        machine = owner.GetComponent<engine::Animator>();
    }
    // Still null only when the object has none; the new one is stored through the reference, so
    // the caller keeps it.
    if (!machine) {
        machine = owner.gameObject()->AddComponent<engine::Animator>();
    }
}

void PlayWeaponClip(const engine::Ref<engine::AudioClip>& clip) {
    if (clip) {
        AudioManager::Instance()->PlayClip(clip, AudioManager::AUDIO_FX_MUSK, false, 1.0f);
    }
}

} // namespace game
