/*
 * Runs one offer at a time: an entry method resets the shared state through SetUp and then fills
 * in its own icon, price or countdown. The play button spends gold on the spot or asks for an
 * advertisement whose answer comes later; these, the close buttons and the end of the countdown
 * all lead through CommonClose to Finish. runId, raised at set-up and at finish, lets a late
 * answer or countdown step see that its opening is over.
 */
#include "ui/battle/popups/RewardAdConfirmUI.h"

#include "battle/FPSBattleAudioControl.h"
#include "core/framework/pool/PoolManager.h"
#include "core/framework/utils/AnimationUtils.h"
#include "core/language/MultiLanguage.h"
#include "data/wallet/IAPHandle.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/routine/Waits.h"
#include "services/ads/AdManager.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/opener/UIText.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

} // namespace

// entry operations

void RewardAdConfirmUI::GetGold(int32_t goldValue, bool pauseGame) {
    SetUp(ConfirmType::AdReward, MultiLanguage::Config().ADGetGolds, pauseGame, true);
    adType = LogAdType::GetGold;
    if (icon) {
        icon->sprite = goldIcon;
        // All offers share this icon object, so each sets its scale; otherwise a reused pop-up
        // would keep the scale of the offer before.
        icon->transform()->SetLocalScale({0.8f, 0.8f, 1.0f});
    }
    ShowCount(goldValue);
    PlayAni(iconAni, CircleBackClip);
}

void RewardAdConfirmUI::GetProps(FPSPropType type, int32_t value, LogAdType ad, bool pauseGame) {
    SetUp(ConfirmType::AdReward, MultiLanguage::Config().ADGetProps, pauseGame, true);
    adType = ad;
    ShowPropIcon(type, value);
    PlayAni(iconAni, CircleBackClip);
}

void RewardAdConfirmUI::UseGoldBuyProp(int32_t goldCost, FPSPropType type, bool pauseGame) {
    SetUp(ConfirmType::CostGold, MultiLanguage::Config().BuyProp, pauseGame, true);
    adType = LogAdType::None;
    // Must follow SetUp, which sets the price back to 0.
    costValue = goldCost;
    SetText(costTxt, GroupedNumber(goldCost));
    ShowPropIcon(type, 1);
    if (icon) {
        icon->transform()->SetLocalScale({0.4f, 0.4f, 1.0f}); // a cartridge too: one of it
    }
    PlayAni(iconAni, CircleBackClip);
}

void RewardAdConfirmUI::ContinueGame(bool pauseGame) {
    SetUp(ConfirmType::AdReward, MultiLanguage::Config().ADGetLife, pauseGame, false);
    adType = LogAdType::KillReviveRewardAd;
    // Shows 9 at once, because the routine waits a second before its first update.
    ShowCountDown(CountDownFrom);
    if (circle) {
        circle->SetLocalRotation(engine::Quaternion::identity());
    }
    if (backImg) {
        backImg->SetFillAmount(1.0f);
    }
    // Started after SetUp has raised runId, so the routine carries the id of this opening.
    countDownAniCor = StartCoroutine(CountDown(runId));
}

// The step every entry shares: a fresh opening with the right button row and the title.
void RewardAdConfirmUI::SetUp(ConfirmType type, int32_t titleWord, bool pauseGame, bool showIcon) {
    StopCountDown();
    ++runId;
    open = true;
    waitingAd = false;
    confirmType = type;
    costValue = 0;
    AdManager::SetBannerAdVisibled(false);
    Show(adBtnRoot, type == ConfirmType::AdReward);
    Show(costGoldBtnRoot, type == ConfirmType::CostGold);
    aniCor.clear();
    // Stored before the first PlayAni, which reads it to choose how the clip is driven.
    isPauseGame = pauseGame;
    if (isPauseGame) {
        engine::Time::SetTimeScale(0.0f);
    }
    PlayAni(uiRootAni, FramePopupClip);
    SetText(title, MultiLanguage::Instance().GetWord(titleWord));
    SetText(playLabel, type == ConfirmType::AdReward
                           ? MultiLanguage::Instance().GetWord(MultiLanguage::Config().Free)
                           : std::string());
    // Undoes the loading look that an earlier wait for an advertisement may have left on the
    // button.
    Show(adIcon, true);
    Show(loadIcon, false);
    StopAni(loadAni);
    // The icon and the countdown exclude each other: only the revive offer passes false and gets
    // the countdown.
    Show(iconRoot, showIcon);
    Show(countDownRoot, !showIcon);
}

// The prop's icon from the authored list (the first entry when the prop has none there).
void RewardAdConfirmUI::ShowPropIcon(FPSPropType type, int32_t value) {
    if (icon) {
        auto found = std::find_if(uiIcons.begin(), uiIcons.end(),
                                  [type](const FPSPropUIData& entry) { return entry.type == type; });
        if (found == uiIcons.end() && !uiIcons.empty()) {
            found = uiIcons.begin();
        }
        // With no authored icons at all the sprite is set to null, so an earlier offer's picture
        // does not remain.
        icon->sprite = found != uiIcons.end() ? found->icon : nullptr;
        const float scale = type == FPSPropType::Cartridge ? 1.0f : 0.4f;
        icon->transform()->SetLocalScale({scale, scale, 1.0f});
    }
    ShowCount(value);
}

void RewardAdConfirmUI::ShowCount(int32_t value) {
    SetText(count, "+" + std::to_string(value));
}

void RewardAdConfirmUI::ShowCountDown(int32_t value) {
    countShown = value;
    SetText(countdown, std::to_string(value));
}

// 9 stays a second, then the clip starts on 9 and each further second shows one less; one second
// after 1 it shows 0, and the offer closes refused (the countdown ran out).
engine::Routine RewardAdConfirmUI::CountDown(int64_t run) {
    // Ten passes of one second each: 9 is set again after the first second, 8 after the second,
    // and 0 after the tenth, when the offer closes.
    for (int32_t next = CountDownFrom; next >= 0; --next) {
        if (isPauseGame) {
            co_await engine::WaitForSecondsRealtime(1.0f);
        } else {
            co_await engine::WaitForSeconds(1.0f);
        }
        // Checked after every wait, since the pop-up may have been closed or opened again
        // meanwhile; a stale routine then ends without touching the display.
        if (run != runId) {
            co_return;
        }
        if (next == CountDownFrom) {
            PlayAni(countDownAni, CountDownClip);
        }
        if (next == 0) {
            StopAni(countDownAni);
        }
        ShowCountDown(next);
    }
    countDownAniCor = {}; // closing must not stop this routine while it runs
    CommonClose(false);
}

// buttons

void RewardAdConfirmUI::OnPlayClick() {
    // While an advertisement is pending further play clicks are ignored, but the close and back
    // buttons still work.
    if (!open || waitingAd) {
        return;
    }
    if (confirmType == ConfirmType::CostGold) {
        // The balance is checked before spending. With too little gold nothing is spent, a tip
        // appears, and the offer still closes, telling the receiver false.
        const bool enough = IAPHandle::IsGoldEnough(costValue);
        if (enough) {
            IAPHandle::CostGold(costValue, true);
        } else {
            FPSUIControl::Instance()->ShowTipsUI(
                MultiLanguage::Instance().GetWord(MultiLanguage::Config().GoldnNotEnough));
        }
        CommonClose(enough);
        return;
    }
    waitingAd = true;
    Show(adIcon, false);
    Show(loadIcon, true);
    PlayAni(loadAni, LoadingClip);
    // The countdown must stop here, or it could run out and refuse the offer while the
    // advertisement is showing.
    if (countDownAniCor) {
        StopCountDown();
        if (circle) {
            circle->SetLocalRotation(engine::Quaternion::identity());
        }
    }
    // The answer may come after the pop-up is destroyed or reused, so both the reference and the
    // id are captured. An offer opened as run 7 and closed by hand is at 8, and an answer for 7 is
    // dropped.
    engine::Ref<RewardAdConfirmUI> self = engine::Ref<RewardAdConfirmUI>::From(this);
    const int64_t run = runId;
    FPSUIControl::Instance()->TryShowRewardAd(
        adType,
        [self, run](bool result) {
            if (self && self->runId == run) {
                self->CommonClose(result);
            }
        },
        isPauseGame, false);
}

void RewardAdConfirmUI::OnCloseClick() {
    CommonClose(false);
}

void RewardAdConfirmUI::CommonClose(bool isSucc) {
    // Only the first close of an opening gets through, so onClose is not called twice.
    if (!open) {
        return;
    }
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Btn);
    Finish(isSucc, true);
}

void RewardAdConfirmUI::Finish(bool isSucc, bool release) {
    // Cleared first, so that an OnDisable caused by the callback or the release does not finish
    // again.
    open = false;
    waitingAd = false;
    ++runId; // a late advertisement answer or countdown step of this opening is ignored
    // Done before the callback, so a receiver that pauses the game or opens another paused offer
    // keeps its own time scale.
    if (isPauseGame) {
        engine::Time::SetTimeScale(1.0f);
        // Only paused offers put routines in this list; clips played on game time have none to
        // stop.
        for (const engine::Coroutine& cor : aniCor) {
            StopCoroutine(cor);
        }
        aniCor.clear();
    }
    StopCountDown();
    StopAni(iconAni);
    StopAni(countDownAni);
    StopAni(loadAni);
    // Emptied before the call, so a callback that reopens the pop-up can set a new onClose that
    // survives.
    std::function<void(bool)> callback = std::move(onClose);
    onClose = nullptr;
    if (!release) {
        return; // taken away: nobody is waiting any more (the scene or the pool is going)
    }
    // Taken after the increase above, so any later change means that the callback opened the
    // pop-up again, and it must not be released.
    const int64_t run = runId;
    engine::Ref<RewardAdConfirmUI> self = engine::Ref<RewardAdConfirmUI>::From(this);
    if (callback) {
        callback(isSucc);
    }
    // The callback may have destroyed the pop-up or opened it again.
    if (self && runId == run) {
        PoolManager::ReleaseObject(gameObject());
    }
}

void RewardAdConfirmUI::StopCountDown() {
    if (countDownAniCor) {
        StopCoroutine(countDownAniCor);
    }
    // The empty handle also tells OnPlayClick that no countdown is running.
    countDownAniCor = {};
}

// clips: on game time normally, on real time while the game is paused

void RewardAdConfirmUI::PlayAni(const engine::Ref<engine::Animation>& ani, const std::string& clipName) {
    if (!ani) {
        return;
    }
    if (!isPauseGame) {
        ani->Play(clipName);
        return;
    }
    // At time scale 0 a clip on game time would stand still, so a coroutine plays it; its handle
    // is kept for Finish to stop.
    const engine::Coroutine cor = StartCoroutine(AnimationUtils::PlayAnimation(ani, clipName, nullptr));
    // An empty handle is not stored, and one already in the list is not added twice.
    if (cor && std::find(aniCor.begin(), aniCor.end(), cor) == aniCor.end()) {
        aniCor.push_back(cor);
    }
}

void RewardAdConfirmUI::StopAni(const engine::Ref<engine::Animation>& ani) {
    if (ani && ani->isPlaying()) {
        ani->Stop();
    }
}

// lifecycle

void RewardAdConfirmUI::OnEnable() {
    if (playAdBtn) {
        playAdBtn->onClick.AddListener(this, &RewardAdConfirmUI::OnPlayClick);
    }
    if (closeBtn) {
        closeBtn->onClick.AddListener(this, &RewardAdConfirmUI::OnCloseClick);
    }
    // The back button shares the close handler, so both refuse the offer in the same way.
    if (backBtn) {
        backBtn->onClick.AddListener(this, &RewardAdConfirmUI::OnCloseClick);
    }
}

void RewardAdConfirmUI::OnDisable() {
    if (playAdBtn) {
        playAdBtn->onClick.RemoveListener(this, &RewardAdConfirmUI::OnPlayClick);
    }
    if (closeBtn) {
        closeBtn->onClick.RemoveListener(this, &RewardAdConfirmUI::OnCloseClick);
    }
    if (backBtn) {
        backBtn->onClick.RemoveListener(this, &RewardAdConfirmUI::OnCloseClick);
    }
    // Runs only for an opening cut short. The pop-up is already being taken away, so it is not
    // released to the pool here.
    if (open) {
        Finish(false, false);
    }
}

void RewardAdConfirmUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
