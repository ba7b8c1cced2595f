#include "services/popups/AdInterstitialPopupUI.h"

#include "core/framework/pool/PoolManager.h"
#include "core/framework/utils/AnimationUtils.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/routine/Waits.h"
#include "services/ads/AdManager.h"
#include "services/analytics/GAM.h"

#include <utility>

namespace game {

void AdInterstitialPopupUI::PlayAd(LogAdType type, std::function<void()> tryEnd, bool pauseGame) {
    StopAllCoroutines(); // one run at a time: the opener spawns a pop-up per request
    ++runId;
    running = true;
    isPause = false; // the pause begins with the run's first step
    logType = type;
    onTryShowAdEnd = std::move(tryEnd);
    banner.Hide();
    if (!StartCoroutine(Play(runId, pauseGame))) {
        End(false); // an inactive pop-up cannot run: answer at once, nothing was paused
    }
}

engine::Routine AdInterstitialPopupUI::Play(int64_t run, bool pauseGame) {
    co_await engine::NextFrame();
    if (run != runId) {
        co_return;
    }
    isPause = pauseGame;
    if (uiRoot) {
        uiRoot->SetActive(pauseGame);
    }
    if (pauseGame) {
        engine::Time::SetTimeScale(0.0f);
        PlayAni(loadAni, LoadingClip);
    }
    engine::Ref<AdManager> manager = AdManager::Instance();
    const bool loaded = manager && manager->adEnable && manager->interAdEnable &&
                        manager->adProvider != nullptr &&
                        manager->adProvider->GetInterstitialAdState() == AdState::Loaded;
    if (!loaded) {
        End(true); // nothing to show, nothing to report
        co_return;
    }
    engine::Ref<AdInterstitialPopupUI> self = engine::Ref<AdInterstitialPopupUI>::From(this);
    manager->ShowInterstitialAd(logType, [self, run](bool shown) {
        if (self && self->runId == run) {
            self->ShowInterstitialEnd(shown);
        }
    });
}

void AdInterstitialPopupUI::ShowInterstitialEnd(bool shown) {
    if (!running) {
        return;
    }
    GAM::LogAdEvent(logType, shown);
    End(true);
}

void AdInterstitialPopupUI::End(bool release) {
    if (!running) {
        return;
    }
    running = false;
    ++runId; // the kit's late callbacks of this run are ignored from here
    if (isPause) {
        engine::Time::SetTimeScale(1.0f);
    }
    StopAni();
    banner.Restore();
    std::function<void()> end = std::move(onTryShowAdEnd);
    onTryShowAdEnd = nullptr;
    engine::Ref<AdInterstitialPopupUI> self = engine::Ref<AdInterstitialPopupUI>::From(this);
    if (end) {
        end();
    }
    // The callback may have destroyed the pop-up or started a new run on it.
    if (release && self && !running) {
        PoolManager::ReleaseObject(gameObject());
    }
}

void AdInterstitialPopupUI::PlayAni(const engine::Ref<engine::Animation>& ani, const std::string& clipName) {
    if (!ani) {
        return;
    }
    if (!isPause) {
        ani->Play(clipName);
        return;
    }
    loadAniCor = StartCoroutine(AnimationUtils::PlayAnimation(ani, clipName, nullptr));
}

void AdInterstitialPopupUI::StopAni() {
    if (loadAni) {
        loadAni->Stop();
    }
    if (loadAniCor) {
        StopCoroutine(loadAniCor);
        loadAniCor = engine::Coroutine();
    }
    isPause = false;
}

void AdInterstitialPopupUI::OnDisable() {
    End(false);
}

void AdInterstitialPopupUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
