/*
 * Passes the game's advertisement requests to a provider after checking the switches for all
 * advertising and for the format. Init creates the persistent object; its Awake records the
 * instance and its OnEnable makes the provider, except in the editor. The static banner and time
 * helpers also need the SDK to have started, while the member functions need only the switches and
 * a provider. The banner's level gate is kept outside the instance, so it can be set before Init.
 */
#include "services/ads/AdManager.h"

#include "platform/engine/system/Application.h"
#include "services/ads/AdLevelGate.h"
#include "services/ads/QuorAdsProvider.h"

namespace game {

namespace {

engine::Ref<AdManager>& TheInstance() {
    static engine::Ref<AdManager> instance;
    return instance;
}

AdLevelGate& BannerGate() {
    static AdLevelGate gate;
    return gate;
}

} // namespace

engine::Ref<AdManager> AdManager::Instance() {
    return TheInstance();
}

void AdManager::Init() {
    if (TheInstance()) {
        return;
    }
    engine::GameObject::Create(ObjectName)->AddComponent<AdManager>();
}

void AdManager::UseSavedGame(const LocalData* saved, int32_t showBannerLevel) {
    BannerGate() = {saved, showBannerLevel};
}

bool AdManager::IsInitialized() {
    engine::Ref<AdManager> instance = Instance();
    return instance && instance->adProvider != nullptr && instance->adProvider->IsSdkInitialized();
}

void AdManager::SetBannerAdVisibled(bool able) {
    if (IsInitialized()) {
        Instance()->SetBannerVisible(able);
    }
}

float AdManager::GetLastPlayAdTime() {
    return IsInitialized() ? Instance()->adProvider->LastPlayAdTimeStemp() : 0.0f;
}

void AdManager::Awake() {
    TheInstance() = engine::Ref<AdManager>::From(this);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void AdManager::OnEnable() {
    // Enabling the object again must not build a second provider, because the constructor
    // subscribes to the kit's events and resets the last-shown time.
    if (providerMade || engine::Application::isEditor()) {
        return;
    }
    providerMade = true;
    adProvider = std::make_shared<QuorAdsProvider>();
    // On a black-listed device the provider still exists, but this switch makes Gated refuse every
    // format.
    adEnable = !adProvider->IsInBlackList();
}

void AdManager::OnDestroy() {
    // Only the recorded instance clears the reference, so destroying another one leaves it valid.
    if (TheInstance().get() == this) {
        TheInstance() = nullptr;
    }
}

void AdManager::SetBannerVisible(bool visible) {
    // With a gate level of 5, saved level 4 is refused and 5 passes. Hiding skips the gate, so a
    // visible banner can be taken down at any level.
    if (visible && !BannerGate().Reached()) {
        return;
    }
    if (Gated(bannerAdEnable)) {
        adProvider->SetBannerVisible(visible);
    }
}

AdState AdManager::bannerState() {
    return Gated(bannerAdEnable) ? adProvider->GetBannerState() : AdState::Nil;
}

void AdManager::CreateBanner() {
    if (Gated(bannerAdEnable)) {
        adProvider->CreateBanner();
    }
}

void AdManager::DestoryBanner() {
    if (Gated(bannerAdEnable)) {
        adProvider->DestoryBanner();
    }
}

AdState AdManager::interstitialAdState() {
    return Gated(interAdEnable) ? adProvider->GetInterstitialAdState() : AdState::Nil;
}

void AdManager::LoadInterstitialAd() {
    if (Gated(interAdEnable)) {
        adProvider->LoadInterstitialAd();
    }
}

void AdManager::ShowInterstitialAd(LogAdType, AdProvider::InterstitialClose OnClose) {
    if (Gated(interAdEnable)) {
        adProvider->ShowInterstitialAd(std::move(OnClose));
    } else {
        if (OnClose) {
            OnClose(false);
        }
    }
}

bool AdManager::HasLoadedRewardedAd() {
    return Gated(rewardAdEnable) && adProvider->HasLoadedRewardedAd();
}

void AdManager::LoadRewardedAd() {
    if (Gated(rewardAdEnable)) {
        adProvider->LoadRewardedAd();
    }
}

void AdManager::CancelRewardedAdLoadAndPlay() {
    if (Gated(rewardAdEnable)) {
        adProvider->CancelRewardedAdLoadAndPlay();
    }
}

void AdManager::LoadAndShowRewardedAd(AdProvider::RewardClose rewardCloseCallback,
                                      AdProvider::Reward rewardCallback, float timeout, LogAdType) {
    if (Gated(rewardAdEnable)) {
        adProvider->LoadAndShowRewardedAd(std::move(rewardCloseCallback), std::move(rewardCallback), timeout);
    } else {
        // The callback is still intact here, since it is moved from only in the other branch.
        if (rewardCloseCallback) {
            rewardCloseCallback();
        }
    }
}

} // namespace game
