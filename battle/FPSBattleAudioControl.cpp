/*
 * Turns battle moments and screen sounds into one-shot clips from the audio group that InitData
 * copied out of the catalogue. The public Play methods choose a clip by side, by zombie state or
 * by a random draw, and they all end in the private Play, which records the request and passes the
 * loaded clip to AudioManager. Until InitData has run, the group is empty and requests are silent.
 * The same call adds the audio listener, so SetAudioListenerEnable has no effect before it.
 */
#include "battle/FPSBattleAudioControl.h"

#include "battle/BattleData.h"
#include "core/framework/audio/AudioManager.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/scene/Resources.h"

namespace game {

namespace {

void Preload(const AudioClipRef& clip) {
    if (!clip.empty()) {
        engine::Resources::Load<engine::AudioClip>(clip.path);
    }
}

} // namespace

void FPSBattleAudioControl::InitData(const engine::Ref<PreCreatedInfo>& catalogue) {
    // A null catalogue leaves an empty group, so later requests find no clip instead of failing.
    assets = catalogue ? catalogue->audioAssets : PreCreatedAudioAssets{};
    // The clips a fight plays again and again are loaded now, not at its first hit or call (the
    // loaded clips are kept).
    for (const AudioClipRef& clip : assets.playerGetDamgeClip) {
        Preload(clip);
    }
    for (const RadioData& radio : assets.pvpRadioData) {
        for (const AudioClipRef& clip : radio.audioClips) {
            Preload(clip);
        }
    }
    // A repeated call replaces the clips but keeps the one listener, so the owner never gets a
    // second from here.
    if (!audioListener) {
        audioListener = owner().AddComponent<engine::AudioListener>();
    }
}

void FPSBattleAudioControl::SetAudioListenerEnable(bool able) {
    if (audioListener) {
        audioListener->SetEnabled(able);
    }
}

void FPSBattleAudioControl::Play(const AudioClipRef& clip) {
    // Recorded before the empty check, so lastClip also reports a request that made no sound.
    last = clip;
    if (clip.empty()) {
        return;
    }
    AudioManager::Instance()->PlayClip(engine::Resources::Load<engine::AudioClip>(clip.path),
                                       AudioManager::AUDIO_FX_MUSK, false, 1.0f);
}

// A uniformly drawn clip among the first `count` of the list.
void FPSBattleAudioControl::PlayRandom(const std::vector<AudioClipRef>& clips, std::size_t count) {
    // Clamping to the list size keeps the index valid if a caller asks for more clips than exist;
    // zero is then turned away before the draw.
    count = std::min(count, clips.size());
    if (count == 0) {
        return;
    }
    Play(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int32_t>(count)))]);
}

void FPSBattleAudioControl::PlayStart() {
    if (BattleData::Settlement.PlayerIsZombie) {
        Play(assets.zombieReviveClip);
    } else {
        PlayRandom(assets.gameStartClip, assets.gameStartClip.size());
    }
}

void FPSBattleAudioControl::PlayGameOver(GameOverState state) {
    if (state != GameOverState::VBWin && state != GameOverState::TERWin) {
        return;
    }
    std::size_t index = state == GameOverState::VBWin ? 0 : 1;
    index += BattleData::Mode.IsPVPZombieMode ? 2 : 0;
    // contentcheck holds the list to four clips.
    if (index < assets.gameOverClip.size()) {
        Play(assets.gameOverClip[index]);
    }
}

void FPSBattleAudioControl::PlayPlayerDead() {
    const auto& clips = assets.playerDeadClip;
    if (clips.empty()) {
        return;
    }
    if (BattleData::Settlement.PlayerIsZombie) {
        // The last clip is reserved for a zombie player and the human draw leaves it out: of four
        // clips, humans get 0 to 2 and a zombie gets 3. With a single clip the human count is 0,
        // so a human death is silent.
        Play(clips.back());
    } else {
        PlayRandom(clips, clips.size() - 1);
    }
}

void FPSBattleAudioControl::PlayPlayerGetDamage() {
    PlayRandom(assets.playerGetDamgeClip, assets.playerGetDamgeClip.size());
}

void FPSBattleAudioControl::PlayCounter(int32_t num) {
    // The sign is tested before the cast, since a negative number would become a huge index.
    if (num >= 0 && num < static_cast<int32_t>(assets.counterClip.size())) {
        Play(assets.counterClip[static_cast<std::size_t>(num)]);
    }
}

void FPSBattleAudioControl::PlayHostageAudio() {
    PlayRandom(assets.hostageClips, assets.hostageClips.size());
}

void FPSBattleAudioControl::PlayKillClip(int32_t type) {
    (void)type; // every kill call plays the first special clip
    if (!assets.killTargetSpecialClip.empty()) {
        Play(assets.killTargetSpecialClip.front());
    }
}

void FPSBattleAudioControl::PlayUISound(UIAudioClipType type) {
    switch (type) {
    case UIAudioClipType::BtnTap:
        Play(assets.btnTap);
        break;
    case UIAudioClipType::BtnEquip:
        Play(assets.btnEquip);
        break;
    case UIAudioClipType::UIReward:
        Play(assets.UIReward);
        break;
    case UIAudioClipType::Star:
        Play(assets.Star);
        break;
    case UIAudioClipType::Score:
        Play(assets.Score);
        break;
    case UIAudioClipType::BombClip:
        Play(assets.BombClipAudio);
        break;
    default:
        // Btn lands here, as does a value outside the enum.
        Play(assets.btn);
        break;
    }
}

} // namespace game
