/*
 * Bridges the publisher kit's callback interface to the game's static event triggers. Each
 * override makes a single direct call, so the trigger runs on the calling thread and the callback
 * returns when it does; no queue or thread switch happens here. Strings arrive by value and are
 * moved on, which spares a second copy and leaves the parameters unusable after the call. Nothing
 * is checked, filtered or put in order, so whatever sequence the kit produces reaches the triggers
 * as it came.
 */
#pragma once

#include "platform/publisher/IAppProxy.h"
#include "services/quorrel/EventAgent.h"

#include <utility>

namespace game {

// The game's answer to the kit's callback interface "com.quorrel.IAppProxy": each callback
// goes on, arguments unchanged, to the `EventAgent` trigger of the same name. Called on the
// kit's threads; keeps no state.
class AppProxy : public publisher::IAppProxy {
public:
    // Carries no data; the call itself is the news. Callbacks that arrive before it are not held
    // back here.
    void triggerNetworkInitialized() override { EventAgent::TriggerNetworkInitialized(); }
    // The format is passed as text here and in the revenue callback; the others tell the format by
    // their method name.
    void triggerAdImpression(std::string network, std::string placement, std::string adformat) override {
        EventAgent::TriggerAdImpression(std::move(network), std::move(placement), std::move(adformat));
    }
    // The amount means something only together with its currency code. It is neither converted nor
    // rounded here, and precisionType travels along as plain text.
    void triggerAdRevenue(std::string network, std::string placement, std::string adformat,
                          std::string precisionType, std::string currencyCode, double revenue) override {
        EventAgent::TriggerAdRevenue(std::move(network), std::move(placement), std::move(adformat),
                                     std::move(precisionType), std::move(currencyCode), revenue);
    }
    // The configuration goes on as one unparsed string, so empty or malformed text is for the
    // receiver to handle.
    void triggerRemoteConfigFetched(std::string cfg) override {
        EventAgent::TriggerRemoteConfigFetched(std::move(cfg));
    }
    void triggerUserIdAvailable(std::string userId) override {
        EventAgent::TriggerUserIdAvailable(std::move(userId));
    }
    // Seven strings in a row: the compiler cannot notice two of them swapped, so keep this order
    // equal to the trigger's. Id comes before name for both the campaign and the ad group.
    void triggerMediaSourceTracked(std::string mediaSource, std::string campaignId, std::string campaignName,
                                   std::string adGroupId, std::string adGroupName, std::string creativeId,
                                   std::string creativeName) override {
        EventAgent::TriggerMediaSourceTracked(
            std::move(mediaSource), std::move(campaignId), std::move(campaignName), std::move(adGroupId),
            std::move(adGroupName), std::move(creativeId), std::move(creativeName));
    }
    // Width comes before height, both in pixels. A 320 by 50 banner passes 320, then 50; swapped
    // values would still compile.
    void triggerBannerLoaded(std::string network, std::string placement, int32_t pixelWidth,
                             int32_t pixelHeight) override {
        EventAgent::TriggerBannerLoaded(std::move(network), std::move(placement), pixelWidth, pixelHeight);
    }
    // The error is the last string, after network and placement, as in the other failure
    // callbacks.
    void triggerBannerFailedToLoad(std::string network, std::string placement, std::string error) override {
        EventAgent::TriggerBannerFailedToLoad(std::move(network), std::move(placement), std::move(error));
    }
    void triggerBannerOpened(std::string network, std::string placement) override {
        EventAgent::TriggerBannerOpened(std::move(network), std::move(placement));
    }
    void triggerBannerClicked(std::string network, std::string placement) override {
        EventAgent::TriggerBannerClicked(std::move(network), std::move(placement));
    }
    // Does not depend on an earlier opened callback: with no state kept, a close without an open
    // is passed on as well.
    void triggerBannerClosed(std::string network, std::string placement) override {
        EventAgent::TriggerBannerClosed(std::move(network), std::move(placement));
    }
    // The interstitial, rewarded, rewarded interstitial and open-ad groups have matching
    // signatures, so a call to the wrong group's trigger would compile. Check the name when adding
    // or copying a method.
    void triggerInterstitialAdLoaded(std::string network, std::string placement) override {
        EventAgent::TriggerInterstitialAdLoaded(std::move(network), std::move(placement));
    }
    // Failure to load and failure to show stay separate events, so a receiver can tell a missing
    // advertisement from one that was loaded but did not appear.
    void triggerInterstitialAdFailedToLoad(std::string network, std::string placement,
                                           std::string error) override {
        EventAgent::TriggerInterstitialAdFailedToLoad(std::move(network), std::move(placement),
                                                      std::move(error));
    }
    void triggerInterstitialAdShowed(std::string network, std::string placement) override {
        EventAgent::TriggerInterstitialAdShowed(std::move(network), std::move(placement));
    }
    void triggerInterstitialAdFailedToShow(std::string network, std::string placement,
                                           std::string error) override {
        EventAgent::TriggerInterstitialAdFailedToShow(std::move(network), std::move(placement),
                                                      std::move(error));
    }
    void triggerInterstitialAdClicked(std::string network, std::string placement) override {
        EventAgent::TriggerInterstitialAdClicked(std::move(network), std::move(placement));
    }
    // Reports the dismissal alone; whether the advertisement was shown first is not checked.
    void triggerInterstitialAdDismissed(std::string network, std::string placement) override {
        EventAgent::TriggerInterstitialAdDismissed(std::move(network), std::move(placement));
    }
    void triggerRewardedAdLoaded(std::string network, std::string placement) override {
        EventAgent::TriggerRewardedAdLoaded(std::move(network), std::move(placement));
    }
    // No retry is started here; a receiver that wants another load has to ask for it.
    void triggerRewardedAdFailedToLoad(std::string network, std::string placement,
                                       std::string error) override {
        EventAgent::TriggerRewardedAdFailedToLoad(std::move(network), std::move(placement), std::move(error));
    }
    void triggerRewardedAdShowed(std::string network, std::string placement) override {
        EventAgent::TriggerRewardedAdShowed(std::move(network), std::move(placement));
    }
    void triggerRewardedAdFailedToShow(std::string network, std::string placement,
                                       std::string error) override {
        EventAgent::TriggerRewardedAdFailedToShow(std::move(network), std::move(placement), std::move(error));
    }
    void triggerRewardedAdClicked(std::string network, std::string placement) override {
        EventAgent::TriggerRewardedAdClicked(std::move(network), std::move(placement));
    }
    // Says nothing about a reward. That comes through the earned-reward callback, and no order
    // between the two is enforced here.
    void triggerRewardedAdDismissed(std::string network, std::string placement) override {
        EventAgent::TriggerRewardedAdDismissed(std::move(network), std::move(placement));
    }
    // The amount is passed as it is, zero and negative values included, and a repeated callback is
    // forwarded again, so guarding against a double payout falls to the receiver.
    void triggerRewardedAdEarnedReward(std::string network, std::string placement, std::string rewardType,
                                       int32_t amount) override {
        EventAgent::TriggerRewardedAdEarnedReward(std::move(network), std::move(placement),
                                                  std::move(rewardType), amount);
    }
    // This format has its own triggers and does not also raise the interstitial or rewarded ones;
    // a receiver interested in all three must handle each.
    void triggerRewardedInterstitialAdLoaded(std::string network, std::string placement) override {
        EventAgent::TriggerRewardedInterstitialAdLoaded(std::move(network), std::move(placement));
    }
    void triggerRewardedInterstitialAdFailedToLoad(std::string network, std::string placement,
                                                   std::string error) override {
        EventAgent::TriggerRewardedInterstitialAdFailedToLoad(std::move(network), std::move(placement),
                                                              std::move(error));
    }
    void triggerRewardedInterstitialAdShowed(std::string network, std::string placement) override {
        EventAgent::TriggerRewardedInterstitialAdShowed(std::move(network), std::move(placement));
    }
    void triggerRewardedInterstitialAdFailedToShow(std::string network, std::string placement,
                                                   std::string error) override {
        EventAgent::TriggerRewardedInterstitialAdFailedToShow(std::move(network), std::move(placement),
                                                              std::move(error));
    }
    void triggerRewardedInterstitialAdClicked(std::string network, std::string placement) override {
        EventAgent::TriggerRewardedInterstitialAdClicked(std::move(network), std::move(placement));
    }
    void triggerRewardedInterstitialAdDismissed(std::string network, std::string placement) override {
        EventAgent::TriggerRewardedInterstitialAdDismissed(std::move(network), std::move(placement));
    }
    // Kept apart from the rewarded callback of the same shape, so a receiver that pays rewards
    // must listen to both.
    void triggerRewardedInterstitialAdEarnedReward(std::string network, std::string placement,
                                                   std::string rewardType, int32_t amount) override {
        EventAgent::TriggerRewardedInterstitialAdEarnedReward(std::move(network), std::move(placement),
                                                              std::move(rewardType), amount);
    }
    // Open ads have no earned-reward callback in this class; their group ends with the dismissal.
    void triggerOpenAdLoaded(std::string network, std::string placement) override {
        EventAgent::TriggerOpenAdLoaded(std::move(network), std::move(placement));
    }
    void triggerOpenAdFailedToLoad(std::string network, std::string placement, std::string error) override {
        EventAgent::TriggerOpenAdFailedToLoad(std::move(network), std::move(placement), std::move(error));
    }
    void triggerOpenAdShowed(std::string network, std::string placement) override {
        EventAgent::TriggerOpenAdShowed(std::move(network), std::move(placement));
    }
    // May be the last event for an advertisement that did not appear, so a receiver waiting for
    // the dismissal should treat this as an ending too.
    void triggerOpenAdFailedToShow(std::string network, std::string placement, std::string error) override {
        EventAgent::TriggerOpenAdFailedToShow(std::move(network), std::move(placement), std::move(error));
    }
    void triggerOpenAdClicked(std::string network, std::string placement) override {
        EventAgent::TriggerOpenAdClicked(std::move(network), std::move(placement));
    }
    void triggerOpenAdDismissed(std::string network, std::string placement) override {
        EventAgent::TriggerOpenAdDismissed(std::move(network), std::move(placement));
    }
};

} // namespace game
