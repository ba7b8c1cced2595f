#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

enum class AdState : int32_t { Nil = 0, Loaded = 1 };

// An advertising back end as the advertising manager drives it.
class AdProvider {
public:
    // The interstitial's end: `shown` is false when it failed to show (or none was shown).
    using InterstitialClose = std::function<void(bool shown)>;
    using RewardClose = std::function<void()>;
    using Reward = std::function<void(const std::string& rewardType, int32_t amount)>;

    virtual ~AdProvider() = default;

    virtual bool IsSdkInitialized() const = 0;
    virtual bool IsInBlackList() const = 0;
    virtual void SetIsInBlackList(bool value) = 0;
    // Game-time seconds of the last shown advertisement.
    virtual float LastPlayAdTimeStemp() const = 0;
    virtual void SetLastPlayAdTimeStemp(float value) = 0;
    virtual AdState GetBannerState() = 0;
    virtual void CreateBanner() = 0;
    virtual void DestoryBanner() = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    virtual AdState GetInterstitialAdState() = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual void ShowInterstitialAd(InterstitialClose OnClose) = 0;
    virtual bool HasLoadedRewardedAd() = 0;
    virtual void LoadRewardedAd() = 0;
    // `timeout` in seconds of real time.
    virtual void LoadAndShowRewardedAd(RewardClose rewardCloseCallback, Reward rewardCallback,
                                       float timeout) = 0;
    virtual void CancelRewardedAdLoadAndPlay() = 0;
};

} // namespace game
