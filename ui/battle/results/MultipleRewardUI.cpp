/*
 * Runs the swinging-arrow gold multiplier from opening to payout. Open takes a pooled screen and
 * starts the swing; Update then moves the arrow each frame and turns its angle into a multiplier,
 * which SetMult stores and draws. A press on the advertisement button freezes s_mult, waits, and
 * plays the advertisement, whose answer goes to OnAdEnd. Both a paid advertisement and the close
 * button end in OnClose, which acts only while isActive is set.
 */
#include "ui/battle/results/MultipleRewardUI.h"

#include "ui/battle/results/ScreenSpawn.h"

#include "core/framework/log/GameLog.h"
#include "core/framework/pool/PoolManager.h"
#include "core/language/MultiLanguage.h"
#include "data/wallet/IAPHandle.h"
#include "data/wallet/RewardGoldAmounts.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/routine/Waits.h"
#include "ui/battle/FPSUIControl.h"

#include <cmath>
#include <string>
#include <utility>

namespace game {

engine::Ref<MultipleRewardUI> MultipleRewardUI::Open(std::function<void(bool)> onClose) {
    engine::Ref<MultipleRewardUI> screen = SpawnScreen<MultipleRewardUI>(TemplatePath);
    if (!screen) {
        return nullptr;
    }
    FPSUIControl::LogOpened(std::string(typeName));
    screen->onClose = std::move(onClose);
    screen->isActive = true;
    if (screen->title) {
        screen->title->SetText(MultiLanguage::Instance().GetWord(MultiLanguage::Config().ADGetGolds));
    }
    screen->PlayUIAni();
    return screen;
}

void MultipleRewardUI::OnEnable() {
    // Attached on each enable and detached on disable, so a screen that is pooled and reused does
    // not gather duplicate handlers.
    handlers.Attach(adBtn, [this] { OnAdClick(); });
    handlers.Attach(closeBtn, [this] { OnClose(); });
}

void MultipleRewardUI::OnDisable() {
    handlers.DetachAll();
    StopCoroutine(pendingAd);
    pendingAd = {};
}

void MultipleRewardUI::PlayUIAni() {
    s_timer = 0.0f;
    isSucc = false;
    s_halfTime = s_oneTime * 0.5f;
    // MultAt never returns None, so the first SetMult after this reset counts as a change and
    // draws the texts.
    s_mult = Mult::None;
    s_isUpdate = true;
}

// A triangle wave: -40 to +40 over the first half of the swing and back over the second.
float MultipleRewardUI::ArrowAngle(float timer) {
    const float halfTime = s_oneTime * 0.5f;
    const float t = timer <= halfTime ? timer / halfTime : 2.0f - timer / halfTime;
    return engine::Mathf::Lerp(-s_maxAngle, s_maxAngle, t);
}

// Angles above 40 are taken as negative ones read back from 360: 350 gives offset 10, which is
// past 9.3 but within 26, so Four. Only the distance from the centre matters, so 20 and 340 are
// both Four, and 330 (offset 30) is Two.
MultipleRewardUI::Mult MultipleRewardUI::MultAt(float eulerZ) {
    const float offset = eulerZ > s_maxAngle ? 360.0f - eulerZ : -eulerZ;
    if (std::fabs(offset) <= 9.3f) {
        return Mult::Five;
    }
    return std::fabs(offset) <= 26.0f ? Mult::Four : Mult::Two;
}

void MultipleRewardUI::Update() {
    if (!s_isUpdate || !arrow) {
        return;
    }
    arrow->SetLocalEulerAngles({0.0f, 0.0f, ArrowAngle(s_timer)});
    s_timer += engine::Time::unscaledDeltaTime();
    if (s_timer > s_oneTime) {
        // Subtracting the period keeps the overshoot: 1.51 s goes on from 0.01 s, not from zero.
        s_timer -= s_oneTime;
    }
    SetMult(MultAt(arrow->localEulerAngles().z));
}

// Only a change of multiplier redraws.
void MultipleRewardUI::SetMult(Mult mult) {
    if (mult == s_mult) {
        return;
    }
    s_mult = mult;
    // The enum values are the factors themselves, so Four draws "4 X" and four times the base
    // gold.
    const int32_t factor = static_cast<int32_t>(mult);
    if (amountText) {
        amountText->SetText(std::to_string(factor * RewardGoldAmounts::MultipleRewardGoldCount));
    }
    if (factorText) {
        factorText->SetText(std::to_string(factor) + " X");
    }
}

void MultipleRewardUI::OnAdClick() {
    // Presses during the wait are ignored, so one stop starts one wait.
    if (pendingAd) {
        return;
    }
    if (!s_isUpdate) {
        PlayAd();
        return;
    }
    s_isUpdate = false;
    pendingAd = StartCoroutine(PlayAdLater());
}

// Ends after one wait; stopped when the screen is disabled.
engine::Routine MultipleRewardUI::PlayAdLater() {
    co_await engine::WaitForSecondsRealtime(AdDelay);
    // Cleared before PlayAd so that isAdPending turns false and a later press is not swallowed.
    pendingAd = {};
    PlayAd();
}

void MultipleRewardUI::PlayAd() {
    // The screen may be closed by the time the advertisement ends.
    engine::Ref<MultipleRewardUI> self = engine::Ref<MultipleRewardUI>::From(this);
    FPSUIControl::Instance()->TryShowRewardAd(
        LogAdType::BattleEndMultipleReward,
        [self](bool success) {
            if (self && self->gameObject()->activeInHierarchy()) {
                self->OnAdEnd(success);
            }
        },
        true, false);
}

void MultipleRewardUI::OnAdEnd(bool success) {
    if (!success) {
        // s_timer and s_mult were left alone, so the arrow resumes from where it stopped.
        s_isUpdate = true;
        return;
    }
    // Must precede OnClose, which hands this flag to the callback.
    isSucc = true;
    const int32_t multiplier = static_cast<int32_t>(s_mult == Mult::None ? Mult::Two : s_mult);
    IAPHandle::GetGold(multiplier * RewardGoldAmounts::MultipleRewardGoldCount, true, true);
    OnClose();
}

void MultipleRewardUI::OnClose() {
    if (!isActive) {
        return;
    }
    isActive = false;
    s_isUpdate = false;
    StopCoroutine(pendingAd);
    pendingAd = {};
    GameLog::Step("screen closed: MultipleRewardUI");
    // The callback and the paid flag are moved into locals before the release, because the screen
    // may not be read once the pool has it back. The callback runs last and may open another
    // screen.
    std::function<void(bool)> callback = std::exchange(onClose, nullptr);
    const bool paid = isSucc;
    PoolManager::ReleaseObject(gameObject());
    if (callback) {
        callback(paid);
    }
}

} // namespace game
