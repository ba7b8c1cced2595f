/*
 * Takes a rewarded advertisement from request to one answer. LoadAndPlayAd opens the run,
 * LoadAndPlay applies the pause and the animation a frame later, and RequestAd passes the manager
 * two callbacks. The reward callback only sets a flag; the close callback starts a short delay,
 * after which Report reads the flag and answers. Every ending goes through Report, which does
 * nothing unless a run is open. The run id rises at the start and at the end, so late steps and
 * callbacks no longer match.
 */
#include "services/popups/AdRewardPopupUI.h"

#include "core/framework/pool/PoolManager.h"
#include "core/framework/utils/AnimationUtils.h"
#include "core/language/MultiLanguage.h"
#include "platform/engine/core/Time.h"
#include "services/ads/AdManager.h"
#include "services/analytics/GAM.h"

#include <algorithm>
#include <utility>

namespace game {

void AdRewardPopupUI::LoadAndPlayAd(LogAdType adType, bool showLoading, bool pauseGame) {
    StopAllCoroutines(); // one run at a time: the opener spawns a pop-up per request
    ++runId;
    running = true;
    closed = false;
    rewardRes = false;
    isPause = false; // the pause begins with the run's first step
    logAdType = adType;
    // Kept apart from isPause until the first step: StopAni resets the time scale when isPause is
    // set, and a run that ends before that step has not touched it.
    pauseAsked = pauseGame;
    banner.Hide();
    if (!StartCoroutine(LoadAndPlay(runId, showLoading))) {
        Report(false, false); // an inactive pop-up cannot run: answer at once, nothing was paused
    }
}

engine::Routine AdRewardPopupUI::LoadAndPlay(int64_t run, bool showLoading) {
    co_await engine::NextFrame();
    // A frame has passed, and the run may have ended or been replaced meanwhile.
    if (run != runId) {
        co_return;
    }
    rewardRes = false;
    isPause = pauseAsked;
    aniCor.clear();
    if (isPause) {
        engine::Time::SetTimeScale(0.0f);
    }
    ShowWords();
    if (loadingImg) {
        loadingImg->SetEnabled(showLoading);
    }
    if (showLoading) {
        // Must come after isPause is set, since PlayAni chooses its way of playing by it.
        PlayAni(loadingAni, LoadingClip);
    }
    // Kept last: it may report at once and give the pop-up back to the pool.
    RequestAd(run);
}

void AdRewardPopupUI::RequestAd(int64_t run) {
    engine::Ref<AdManager> manager = AdManager::Instance();
    // The order matters: the manager and its provider are tested for null before they are used.
    const bool ready = manager && manager->adEnable && manager->rewardAdEnable &&
                       manager->adProvider != nullptr && manager->adProvider->HasLoadedRewardedAd();
    if (!ready) {
        Report(false, true); // nothing to show: no wait
        return;
    }
    // The callbacks test this reference first, then the id. For example, the first run has id 1
    // and Report raises it to 2, so a callback still holding 1 is dropped.
    engine::Ref<AdRewardPopupUI> self = engine::Ref<AdRewardPopupUI>::From(this);
    manager->LoadAndShowRewardedAd(
        [self, run] {
            if (self && self->runId == run) {
                self->OnRewardClose();
            }
        },
        [self, run](const std::string& type, int32_t count) {
            if (self && self->runId == run) {
                self->OnRewarded(type, count);
            }
        },
        LoadTimeoutSeconds, logAdType);
}

// The type and count are not used. The flag is still accepted after the close, because running
// stays true until Report.
void AdRewardPopupUI::OnRewarded(const std::string&, int32_t) {
    if (running) {
        rewardRes = true;
    }
}

void AdRewardPopupUI::OnRewardClose() {
    if (!running || closed) {
        return;
    }
    // A second close in the same run would otherwise start a second delay.
    closed = true;
    if (!StartCoroutine(ReportAfterDelay(runId))) {
        Report(rewardRes, true);
    }
}

engine::Routine AdRewardPopupUI::ReportAfterDelay(int64_t run) {
    // At time scale 0 a scaled wait would not finish, so real time is used. That wait is a reused
    // member and has to be reset before each use.
    if (engine::Time::timeScale() <= 0.0f) {
        waitRealtime.ResetDelayTime();
        co_await waitRealtime;
    } else {
        co_await wait;
    }
    if (run == runId) {
        // The flag is read after the wait, so a reward arriving 0.4 s after the close still gives
        // true.
        Report(rewardRes, true);
    }
}

void AdRewardPopupUI::Report(bool succ, bool release) {
    if (!running) {
        return;
    }
    // Cleared before anything else, so a nested call, such as from OnDisable during the release,
    // returns at once.
    running = false;
    ++runId; // the kit's late callbacks of this run are ignored from here
    const MultiLanguageID& ids = MultiLanguage::Config();
    ShowTip(MultiLanguage::Instance().GetWord(succ ? ids.RewardSuccess : ids.FailedAD));
    // Done before the caller's callback, so that it already runs with the time scale restored.
    StopAni();
    banner.Restore();
    GAM::LogAdEvent(logAdType, succ);
    // Moved out and cleared before the call, so the callback can set a new result for a new run
    // without it being wiped afterwards.
    std::function<void(bool)> result = std::move(onPlayAdResult);
    onPlayAdResult = nullptr;
    engine::Ref<AdRewardPopupUI> self = engine::Ref<AdRewardPopupUI>::From(this);
    if (result) {
        result(succ);
    }
    // The result may have destroyed the pop-up or started a new run on it.
    if (release && self && !running) {
        PoolManager::ReleaseObject(gameObject());
    }
}

void AdRewardPopupUI::PlayAni(const engine::Ref<engine::Animation>& ani, const std::string& clipName) {
    if (!ani) {
        return;
    }
    if (!isPause) {
        // Normal playback follows the time scale and would stand still in a paused run, hence the
        // routine below.
        ani->Play(clipName);
        return;
    }
    const engine::Coroutine cor = StartCoroutine(AnimationUtils::PlayAnimation(ani, clipName, nullptr));
    if (cor && std::find(aniCor.begin(), aniCor.end(), cor) == aniCor.end()) {
        aniCor.push_back(cor);
    }
}

void AdRewardPopupUI::StopAni() {
    // Only a run that paused the game may set the time scale back, so isPause is cleared last.
    if (isPause) {
        engine::Time::SetTimeScale(1.0f);
        for (const engine::Coroutine& cor : aniCor) {
            StopCoroutine(cor);
        }
        aniCor.clear();
    }
    if (loadingAni) {
        loadingAni->Stop();
    }
    isPause = false;
}

void AdRewardPopupUI::OnRootClick() {
    ShowTip(MultiLanguage::Instance().GetWord(MultiLanguage::Config().ADLoading));
}

void AdRewardPopupUI::ShowTip(const std::string& text) const {
    if (showTips) {
        showTips(text);
    }
}

void AdRewardPopupUI::ShowWords() const {
    const MultiLanguage& words = MultiLanguage::Instance();
    if (titleTxt) {
        titleTxt->SetText(words.GetWord(TitleWord));
    }
    if (noteTxt) {
        noteTxt->SetText(words.GetWord(NoteWord));
    }
}

// Added here and removed in OnDisable, so a pop-up reused from the pool does not collect extra
// listeners.
void AdRewardPopupUI::OnEnable() {
    if (rootBtn) {
        rootBtn->onClick.AddListener(this, &AdRewardPopupUI::OnRootClick);
    }
}

void AdRewardPopupUI::OnDisable() {
    if (rootBtn) {
        rootBtn->onClick.RemoveListener(this, &AdRewardPopupUI::OnRootClick);
    }
    // Does nothing when the run has already reported. No release is asked for, as the object is
    // already being switched off.
    Report(false, false);
}

void AdRewardPopupUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
