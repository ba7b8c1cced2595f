#pragma once

#include "platform/engine/routine/Routine.h"
#include "services/ads/AdProvider.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// The advertising provider on the publisher's kit: switches the kit's banner, interstitial and
// rewarded services on (once per process), forwards show requests and turns the kit's events
// (main thread, through the bridge) into the callers' callbacks. A black-listed device gets no
// service and no event subscription. The provider's subscriptions end with it.
class QuorAdsProvider : public AdProvider {
public:
    static constexpr const char* ad_format_bannerad = "banner";
    static constexpr const char* ad_format_interstitialad = "interstitialad";
    static constexpr const char* ad_format_rewardad = "rewardedad";
    // Before the first show, the last one counts as this long before the provider was made.
    static constexpr float InitialAdAgeSeconds = 150.0f;

    QuorAdsProvider();
    ~QuorAdsProvider() override;
    QuorAdsProvider(const QuorAdsProvider&) = delete;
    QuorAdsProvider& operator=(const QuorAdsProvider&) = delete;

    // Process-wide state: the kit's network report and the services switched on.
    static bool isInited;
    static bool bannerEnable;
    static bool interstitialAdEnable;
    static bool rewardedAdEnable;
    // Back to a fresh process (tests).
    static void ResetProcessState();

    bool IsSdkInitialized() const override { return isInited; }
    bool IsInBlackList() const override { return m_IsInBlackList; }
    void SetIsInBlackList(bool value) override { m_IsInBlackList = value; }
    float LastPlayAdTimeStemp() const override { return m_lastPlayTime; }
    void SetLastPlayAdTimeStemp(float value) override { m_lastPlayTime = value; }
    AdState GetBannerState() override { return AdState::Nil; }
    void CreateBanner() override;
    void DestoryBanner() override {}
    void SetBannerVisible(bool visible) override;
    AdState GetInterstitialAdState() override;
    void LoadInterstitialAd() override;
    void ShowInterstitialAd(InterstitialClose OnClose) override;
    bool HasLoadedRewardedAd() override;
    void LoadRewardedAd() override;
    void LoadAndShowRewardedAd(RewardClose rewardCloseCallback, Reward rewardCallback,
                               float timeout) override;
    void CancelRewardedAdLoadAndPlay() override;
    void InitSdk();

private:
    void Subscribe();
    void CloseInterstitial(bool shown);
    void CloseRewarded();

    InterstitialClose OnInterstitialAdClose;
    Reward OnRewardedAdReward;
    RewardClose OnRewardedAdClose;
    bool interstitialShown = false; // the kit reported the one being shown on screen
    bool m_IsInBlackList = false;
    float m_lastPlayTime = 0.0f;
    engine::Coroutine rewardedAdCor;
    std::vector<std::function<void()>> unsubscribe;
};

} // namespace game
