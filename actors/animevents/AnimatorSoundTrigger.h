#pragma once

#include <vector>

#include "platform/engine/animation/StateMachineBehaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class AudioClip;
}

namespace game {

// A state behaviour that plays one of its sounds, chosen at random, when each loop of its state
// passes `triggerTime` (0..1 of a loop), on the audio manager's sound channels.
class AnimatorSoundTrigger : public engine::StateMachineBehaviour {
public:
    std::vector<engine::Ref<engine::AudioClip>> sounds;
    float triggerTime = 0.0f;
    bool isTrigger = false; // played in this loop

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void TriggerSound();
};

// The same for several sounds, each at its own point of the loop.
class AnimatorSoundTriggerExtencion : public engine::StateMachineBehaviour {
public:
    struct SoundTriggerData {
        engine::Ref<engine::AudioClip> sound;
        float triggerTime = 0.0f;
        bool isTrigger = true;
    };
    std::vector<SoundTriggerData> soundDatas;
    int32_t soundCount = 0;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    static void TriggerSound(const engine::Ref<engine::AudioClip>& clip);
};

// Registers both with the engine's state behaviours: {"type": "AnimatorSoundTrigger", "sounds":
// [clip names], "triggerTime"} and {"type": "AnimatorSoundTriggerExtencion", "soundDatas":
// [{"sound": clip name, "triggerTime"}]}.
void RegisterAnimatorSoundTriggers();

} // namespace game
