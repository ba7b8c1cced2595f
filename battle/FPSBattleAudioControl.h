#pragma once

#include "battle/GameOverState.h"
#include "core/framework/singletons/PersistentSingleton.h"
#include "data/assets/ResourceRef.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/core/Ref.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class AudioListener;
}

namespace game {

// The sounds a screen asks for by kind.
enum class UIAudioClipType : int32_t {
    Btn = 0,
    BtnTap = 1,
    BtnEquip = 2,
    UIReward = 3,
    Star = 4,
    Score = 5,
    BombClip = 6
};

// Picks the clip of each battle moment and screen sound from the catalogue's audio group and
// plays it once on the sound channels (nothing when sound is off or every channel is busy);
// owns the fallback listener used while no player exists. Lives for the run.
class FPSBattleAudioControl : public PersistentSingleton<FPSBattleAudioControl> {
public:
    static constexpr std::string_view typeName = "FPSBattleAudioControl";

    // Keeps the catalogue's audio group (the boot, once the data assets are in).
    void InitData(const engine::Ref<PreCreatedInfo>& assets);
    void SetAudioListenerEnable(bool able);

    void PlayStart();
    // Zombie mode: VB 2, T 3; others: VB 0, T 1; other states play nothing.
    void PlayGameOver(GameOverState state);
    void PlayPlayerDead();
    void PlayPlayerGetDamage();
    // Out of the list's range: nothing.
    void PlayCounter(int32_t num);
    void PlayHostageAudio();
    void PlayKillClip(int32_t type);
    void PlayUISound(UIAudioClipType type);

    const PreCreatedAudioAssets& audioAssets() const { return assets; }
    // The clip of the last play asked for, played or not (empty: none yet).
    const AudioClipRef& lastClip() const { return last; }

private:
    void Play(const AudioClipRef& clip);
    void PlayRandom(const std::vector<AudioClipRef>& clips, std::size_t count);

    PreCreatedAudioAssets assets;
    engine::Ref<engine::AudioListener> audioListener;
    AudioClipRef last;
};

} // namespace game
