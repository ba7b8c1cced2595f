/*
 * Decides whether a radio call-out may go out, then sends its text and plays one of its clips at
 * random. TryPlayRadio checks mode and repetition before PlayRadio checks the interval, so a
 * direct call to PlayRadio skips the first two checks.
 */
#include "battle/BattleRadioControl.h"

#include "battle/BattleData.h"
#include "core/framework/audio/AudioManager.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/language/MultiLanguage.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/scene/Resources.h"

namespace game {

void BattleRadioControl::TryPlayRadio(RadioType type, const std::string& sender) {
    if (CanPlayRadio(type)) {
        PlayRadio(type, sender);
    }
}

bool BattleRadioControl::CanPlayRadio(RadioType type) const {
    if (type == lastRadioType) {
        return false;
    }
    return BattleData::Mode.IsPVPMode && !BattleData::Settlement.PlayerIsZombie;
}

void BattleRadioControl::PlayRadio(RadioType type, const std::string& name) {
    const RadioData* data = AssetsData::GetRadioData(static_cast<int32_t>(type));
    if (data == nullptr) {
        return;
    }
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    // With minDuraion 5 and the last call at 100, a call at 105 is still refused and one at 105.1
    // passes. An unset time lets the first call through.
    if (lastPlayTime && now - *lastPlayTime <= data->minDuraion) {
        return;
    }
    if (data->isShowInBattleMessage) {
        vp_GlobalEvent<std::string_view, std::string_view>::Send(
            "BATTLE_AddRadioInfo", name, MultiLanguage::Instance().WordView(data->messageLanguageID));
    }
    // Recorded before the clips are looked at, so a call that has only text also holds back the
    // next ones.
    lastPlayTime = now;
    lastRadioType = type;
    if (data->audioClips.empty()) {
        return;
    }
    const auto pick = engine::Random::Range(0, static_cast<int32_t>(data->audioClips.size()));
    const std::string& path = data->audioClips[static_cast<std::size_t>(pick)].path;
    AudioManager::Instance()->PlayClip(engine::Resources::Load<engine::AudioClip>(path),
                                       AudioManager::AUDIO_FX_MUSK, false, 1.0f);
}

} // namespace game
