/*
 * Declares the calls through which the ad kit reports back: service events first, then one group
 * for each ad format. The methods are pure virtual, so an implementation must define them all,
 * even those it has no use for. They return nothing, so the kit learns no outcome from them.
 * Strings arrive by value, which lets an implementation move them into a queue for the main thread
 * without sharing memory with the caller.
 */
#pragma once

#include <cstdint>
#include <string>

namespace publisher {

// The kit's callback interface (the Java interface "com.quorrel.IAppProxy"). The kit calls
// these on a thread of its own, never on the game's main thread; an implementation must be
// safe to call from any thread. `network` is the ad network, `placement` the kit's placement name.
class IAppProxy {
public:
    // The Java name is matched as text, so renaming the C++ class must leave it alone.
    static constexpr const char* ClassName = "com.quorrel.IAppProxy";

    // Virtual so that deleting an implementation through an IAppProxy pointer runs its own
    // destructor.
    virtual ~IAppProxy() = default;

    // service
    virtual void triggerNetworkInitialized() = 0;
    virtual void triggerAdImpression(std::string network, std::string placement, std::string adformat) = 0;
    // The revenue means nothing without currencyCode: amounts in different currencies must not be
    // summed as they are.
    virtual void triggerAdRevenue(std::string network, std::string placement, std::string adformat,
                                  std::string precisionType, std::string currencyCode, double revenue) = 0;
    virtual void triggerRemoteConfigFetched(std::string cfg) = 0;
    virtual void triggerUserIdAvailable(std::string userId) = 0;
    // Seven strings in a row: swapping two of them still compiles, so check the order by hand in
    // each override.
    virtual void triggerMediaSourceTracked(std::string mediaSource, std::string campaignId,
                                           std::string campaignName, std::string adGroupId,
                                           std::string adGroupName, std::string creativeId,
                                           std::string creativeName) = 0;

    // banner
    virtual void triggerBannerLoaded(std::string network, std::string placement, int32_t pixelWidth,
                                     int32_t pixelHeight) = 0;
    // The banner group has one failure call, for loading; the full-screen formats below report a
    // failed load and a failed show separately.
    virtual void triggerBannerFailedToLoad(std::string network, std::string placement, std::string error) = 0;
    virtual void triggerBannerOpened(std::string network, std::string placement) = 0;
    virtual void triggerBannerClicked(std::string network, std::string placement) = 0;
    virtual void triggerBannerClosed(std::string network, std::string placement) = 0;

    // interstitial
    virtual void triggerInterstitialAdLoaded(std::string network, std::string placement) = 0;
    // No ad became ready here, whereas triggerInterstitialAdFailedToShow concerns the later step
    // of putting one on screen. Code that waits for an ad to close must handle that second failure
    // too, since a failed show is not reported as a dismissal by name.
    virtual void triggerInterstitialAdFailedToLoad(std::string network, std::string placement,
                                                   std::string error) = 0;
    virtual void triggerInterstitialAdShowed(std::string network, std::string placement) = 0;
    virtual void triggerInterstitialAdFailedToShow(std::string network, std::string placement,
                                                   std::string error) = 0;
    virtual void triggerInterstitialAdClicked(std::string network, std::string placement) = 0;
    virtual void triggerInterstitialAdDismissed(std::string network, std::string placement) = 0;

    // rewarded
    virtual void triggerRewardedAdLoaded(std::string network, std::string placement) = 0;
    virtual void triggerRewardedAdFailedToLoad(std::string network, std::string placement,
                                               std::string error) = 0;
    virtual void triggerRewardedAdShowed(std::string network, std::string placement) = 0;
    virtual void triggerRewardedAdFailedToShow(std::string network, std::string placement,
                                               std::string error) = 0;
    virtual void triggerRewardedAdClicked(std::string network, std::string placement) = 0;
    virtual void triggerRewardedAdDismissed(std::string network, std::string placement) = 0;
    // The reward has a call of its own, apart from the dismissal, so a closed ad alone does not
    // prove that one was earned. The type and amount are given here and in no other call of this
    // group.
    virtual void triggerRewardedAdEarnedReward(std::string network, std::string placement,
                                               std::string rewardType, int32_t amount) = 0;

    // rewarded interstitial
    virtual void triggerRewardedInterstitialAdLoaded(std::string network, std::string placement) = 0;
    // Repeats the rewarded group's shape under its own names, so code that handles both formats
    // needs overrides for both; nothing forwards one to the other.
    virtual void triggerRewardedInterstitialAdFailedToLoad(std::string network, std::string placement,
                                                           std::string error) = 0;
    virtual void triggerRewardedInterstitialAdShowed(std::string network, std::string placement) = 0;
    virtual void triggerRewardedInterstitialAdFailedToShow(std::string network, std::string placement,
                                                           std::string error) = 0;
    virtual void triggerRewardedInterstitialAdClicked(std::string network, std::string placement) = 0;
    virtual void triggerRewardedInterstitialAdDismissed(std::string network, std::string placement) = 0;
    virtual void triggerRewardedInterstitialAdEarnedReward(std::string network, std::string placement,
                                                           std::string rewardType, int32_t amount) = 0;

    // open ad
    virtual void triggerOpenAdLoaded(std::string network, std::string placement) = 0;
    // Same shape as the interstitial group, with no reward call, so nothing is to be granted from
    // these events.
    virtual void triggerOpenAdFailedToLoad(std::string network, std::string placement, std::string error) = 0;
    virtual void triggerOpenAdShowed(std::string network, std::string placement) = 0;
    virtual void triggerOpenAdFailedToShow(std::string network, std::string placement, std::string error) = 0;
    virtual void triggerOpenAdClicked(std::string network, std::string placement) = 0;
    virtual void triggerOpenAdDismissed(std::string network, std::string placement) = 0;
};

} // namespace publisher
