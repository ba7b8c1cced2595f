#pragma once

#include "platform/engine/core/Behaviour.h"
#include "services/ads/AdProvider.h"
#include "services/analytics/LogAdType.h"

#include <memory>

namespace game {

class LocalData;

// The one place through which the game asks for advertisements: the banner, interstitials
// and rewarded advertisements. Lives on the persistent object "_AD_MANAGER_" from the end of
// loading for the whole run. On a device it drives the kit through `QuorAdsProvider`; in the
// engine's editor it has no provider and every request does nothing (a show request still
// calls its close callback at once).
class AdManager : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "_AD_MANAGER_";

    static engine::Ref<AdManager> Instance();
    static void Init();
    // The saved game whose current level gates the banner, and the level from which it may
    // show (no saved game: never); the boot hands them over.
    static void UseSavedGame(const LocalData* saved, int32_t showBannerLevel);
    // An instance with a provider whose kit reported its networks initialised.
    static bool IsInitialized();
    static void SetBannerAdVisibled(bool able);
    // 0 until initialised.
    static float GetLastPlayAdTime();

    std::shared_ptr<AdProvider> adProvider;
    bool adEnable = true;
    bool bannerAdEnable = true;
    bool interAdEnable = true;
    bool rewardAdEnable = true;

    // Showing is refused below the handed banner level; hiding never is.
    void SetBannerVisible(bool visible);
    AdState bannerState();
    void CreateBanner();
    void DestoryBanner();
    AdState interstitialAdState();
    void LoadInterstitialAd();
    // `OnClose` runs when the kit reports the end; at once when advertising is off or there is
    // no provider (the editor), so no caller is left waiting.
    void ShowInterstitialAd(LogAdType type, AdProvider::InterstitialClose OnClose);
    bool HasLoadedRewardedAd();
    void LoadRewardedAd();
    void CancelRewardedAdLoadAndPlay();
    // When advertising is off or there is no provider, only `rewardCloseCallback`, at once.
    void LoadAndShowRewardedAd(AdProvider::RewardClose rewardCloseCallback, AdProvider::Reward rewardCallback,
                               float timeout, LogAdType type);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool Gated(bool formatEnabled) const { return adEnable && formatEnabled && adProvider != nullptr; }
    bool providerMade = false;
};

} // namespace game
