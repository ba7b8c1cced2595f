/*
 * Plays sounds when an animator state passes a set point of its loop. One behaviour has a single
 * point and picks a clip at random from its list; the other has a list of points, each with its
 * own clip. Both work by a flag that entering the state clears, passing the point sets, and
 * falling back below the point clears again for the next loop.
 */
#include "actors/animevents/AnimatorSoundTrigger.h"

#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/framework/audio/AudioManager.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/scenedoc/ComponentSettings.h"

namespace game {

namespace {
constexpr int32_t SoundChannels = 254; // every sound channel but the music

// The part of the normalised time within the current loop.
float LoopFraction(const engine::AnimatorStateInfo& stateInfo) {
    // Drops the whole loops already played: 2.75 gives 0.75.
    return stateInfo.normalizedTime - std::floor(stateInfo.normalizedTime);
}

void PlaySound(const engine::Ref<engine::AudioClip>& clip) {
    // An entry without a clip is silent, though its trigger still counts as used for this loop.
    if (clip) {
        AudioManager::Instance()->PlayClip(clip, SoundChannels, false, 1.0f);
    }
}
} // namespace

void AnimatorSoundTrigger::OnStateEnter(engine::Animator& animator,
                                        const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
    // Without this, a state left after its sound and entered again beyond the point would stay
    // silent.
    isTrigger = false;
}

void AnimatorSoundTrigger::OnStateUpdate(engine::Animator& animator,
                                         const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)animator, (void)layerIndex;
    const float f = LoopFraction(stateInfo);
    // With a point of 0.5, normalised times 0.4, 0.6, 0.7, 1.1 and 1.5 play at 0.6, hold at 0.7,
    // rearm at 1.1 (fraction 0.1) and play again at 1.5. The rearming needs a frame that lands
    // below the point; if a long frame jumps from 0.6 to 1.7, that loop has no sound.
    if (f >= triggerTime && !isTrigger) {
        TriggerSound();
    } else if (f < triggerTime && isTrigger) {
        isTrigger = false;
    }
}

void AnimatorSoundTrigger::TriggerSound() {
    // Set before the empty check, so a behaviour without sounds does not come back here every
    // frame of the loop.
    isTrigger = true;
    if (sounds.empty()) {
        return;
    }
    // The pick is used directly as an index, so it relies on Range leaving out its upper bound. A
    // single sound needs no random draw.
    const int32_t pick =
        sounds.size() == 1 ? 0 : engine::Random::Range(0, static_cast<int32_t>(sounds.size()));
    PlaySound(sounds[static_cast<std::size_t>(pick)]);
}

void AnimatorSoundTriggerExtencion::OnStateEnter(engine::Animator& animator,
                                                 const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
    soundCount = static_cast<int32_t>(soundDatas.size());
    for (SoundTriggerData& data : soundDatas) {
        data.isTrigger = false;
    }
}

void AnimatorSoundTriggerExtencion::OnStateUpdate(engine::Animator& animator,
                                                  const engine::AnimatorStateInfo& stateInfo,
                                                  int layerIndex) {
    (void)animator, (void)layerIndex;
    const float f = LoopFraction(stateInfo);
    // Each entry keeps its own flag, so several sounds can start in the same frame, in list order.
    for (SoundTriggerData& data : soundDatas) {
        if (f >= data.triggerTime && !data.isTrigger) {
            data.isTrigger = true;
            TriggerSound(data.sound);
        } else if (f < data.triggerTime) {
            data.isTrigger = false;
        }
    }
}

void AnimatorSoundTriggerExtencion::TriggerSound(const engine::Ref<engine::AudioClip>& clip) {
    PlaySound(clip);
}

void RegisterAnimatorSoundTriggers() {
    engine::StateMachineBehaviour::Register("AnimatorSoundTrigger", [](const nlohmann::json& settings) {
        auto behaviour = std::make_unique<AnimatorSoundTrigger>();
        if (settings.contains("sounds")) {
            // The whole list is read as one value, unlike the entries of the second type below,
            // which are read field by field.
            engine::ReadSetting(settings["sounds"], "/sounds", behaviour->sounds);
        }
        if (settings.contains("triggerTime")) {
            engine::ReadSetting(settings["triggerTime"], "/triggerTime", behaviour->triggerTime);
        }
        return behaviour;
    });
    engine::StateMachineBehaviour::Register(
        "AnimatorSoundTriggerExtencion", [](const nlohmann::json& settings) {
            auto behaviour = std::make_unique<AnimatorSoundTriggerExtencion>();
            const auto list = settings.find("soundDatas");
            // A missing list, or a value that is not an array, gives a behaviour that plays
            // nothing.
            if (list != settings.end() && list->is_array()) {
                for (std::size_t i = 0; i < list->size(); ++i) {
                    const nlohmann::json& entry = (*list)[i];
                    const std::string at = "/soundDatas/" + std::to_string(i);
                    AnimatorSoundTriggerExtencion::SoundTriggerData data;
                    if (entry.contains("sound")) {
                        engine::ReadSetting(entry["sound"], at + "/sound", data.sound);
                    }
                    if (entry.contains("triggerTime")) {
                        engine::ReadSetting(entry["triggerTime"], at + "/triggerTime", data.triggerTime);
                    }
                    behaviour->soundDatas.push_back(std::move(data));
                }
            }
            return behaviour;
        });
}

} // namespace game
