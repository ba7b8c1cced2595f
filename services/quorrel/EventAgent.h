/*
 * Declares the meeting point between the kit's callbacks and the game: static events to subscribe
 * to, and one static trigger for each of them. Everything is static, so no instance is needed and
 * all users share the same subscriber lists. A trigger normally returns before its event is
 * raised, and the private Queue template carries the arguments across to the main thread. To add a
 * callback, declare the event and its trigger here, then define both in the source file with
 * matching argument types.
 */
#pragma once

#include "services/quorrel/KitEvent.h"

#include <cstdint>
#include <string>

namespace game {

// The kit's callbacks as events of the main thread. Each Trigger operation may be called on
// any thread: it captures its arguments and queues an action on the main-thread dispatcher
// (`Daemon`), which raises the event one action per frame, in arrival order, with the
// subscribers of that moment. The media-source report is the exception: raised at once on
// the calling thread. The network-initialised event is kept once raised: a subscriber that
// comes later is told at once.
class EventAgent {
public:
    // events (subscribe and unsubscribe on the main thread)
    static LatchedKitEvent onNetworkInitialized;
    // Arguments in order: network, placement, ad format.
    static KitEvent<std::string, std::string, std::string> onAdImpression;
    // Arguments in order: network, placement, ad format, precision type, currency code, revenue.
    static KitEvent<std::string, std::string, std::string, std::string, std::string, double> onAdRevenue;
    // Carries the fetched configuration as one string, in the form the kit supplied it.
    static KitEvent<std::string> onRemoteConfigFetched;
    static KitEvent<std::string> onUserIdAvailable;
    // Arguments in order: media source, campaign id, campaign name, ad group id, ad group name,
    // creative id, creative name. Handlers run inside the trigger call, on its thread, so they
    // must not touch state that belongs to the main thread.
    static KitEvent<std::string, std::string, std::string, std::string, std::string, std::string, std::string>
        onMediaSourceTracked;
    // Arguments in order: network, placement, width and height in pixels.
    static KitEvent<std::string, std::string, int32_t, int32_t> onBannerLoaded;
    // Network, placement, error text. The other failure events below, for loading and for showing,
    // use the same three.
    static KitEvent<std::string, std::string, std::string> onBannerFailedToLoad;
    // Network, then placement. Every event below with just two strings has this order, so one
    // handler signature fits them all.
    static KitEvent<std::string, std::string> onBannerOpened;
    static KitEvent<std::string, std::string> onBannerClicked;
    static KitEvent<std::string, std::string> onBannerClosed;
    static KitEvent<std::string, std::string> onInterstitialAdLoaded;
    static KitEvent<std::string, std::string, std::string> onInterstitialAdFailedToLoad;
    static KitEvent<std::string, std::string> onInterstitialAdShowed;
    // Separate from the load failure: this one concerns an attempt to show an ad, so a handler
    // that resumes the game after an ad needs it as well as the dismissed event.
    static KitEvent<std::string, std::string, std::string> onInterstitialAdFailedToShow;
    static KitEvent<std::string, std::string> onInterstitialAdClicked;
    static KitEvent<std::string, std::string> onInterstitialAdDismissed;
    static KitEvent<std::string, std::string> onRewardedAdLoaded;
    static KitEvent<std::string, std::string, std::string> onRewardedAdFailedToLoad;
    static KitEvent<std::string, std::string> onRewardedAdShowed;
    static KitEvent<std::string, std::string, std::string> onRewardedAdFailedToShow;
    static KitEvent<std::string, std::string> onRewardedAdClicked;
    static KitEvent<std::string, std::string> onRewardedAdDismissed;
    // Arguments in order: network, placement, reward type, amount. This event, not the dismissal,
    // is the one that says a reward was earned.
    static KitEvent<std::string, std::string, std::string, int32_t> onRewardedAdEarnedReward;
    static KitEvent<std::string, std::string> onRewardedInterstitialAdLoaded;
    static KitEvent<std::string, std::string, std::string> onRewardedInterstitialAdFailedToLoad;
    static KitEvent<std::string, std::string> onRewardedInterstitialAdShowed;
    static KitEvent<std::string, std::string, std::string> onRewardedInterstitialAdFailedToShow;
    static KitEvent<std::string, std::string> onRewardedInterstitialAdClicked;
    static KitEvent<std::string, std::string> onRewardedInterstitialAdDismissed;
    // Same arguments as onRewardedAdEarnedReward, but a separate subscriber list.
    static KitEvent<std::string, std::string, std::string, int32_t> onRewardedInterstitialAdEarnedReward;
    static KitEvent<std::string, std::string> onOpenAdLoaded;
    static KitEvent<std::string, std::string, std::string> onOpenAdFailedToLoad;
    static KitEvent<std::string, std::string> onOpenAdShowed;
    static KitEvent<std::string, std::string, std::string> onOpenAdFailedToShow;
    static KitEvent<std::string, std::string> onOpenAdClicked;
    static KitEvent<std::string, std::string> onOpenAdDismissed;

    // triggers (any thread)
    static void TriggerNetworkInitialized();
    // Strings are taken by value here and in the other triggers, so the queued action owns its
    // text and the caller may release its own at once.
    static void TriggerAdImpression(std::string network, std::string placement, std::string adformat);
    // Parameter types must equal those of onAdRevenue exactly, because the queueing template does
    // no conversions between the two.
    static void TriggerAdRevenue(std::string network, std::string placement, std::string adformat,
                                 std::string precisionType, std::string currencyCode, double revenue);
    static void TriggerRemoteConfigFetched(std::string cfg);
    static void TriggerUserIdAvailable(std::string userId);
    // Blocks the caller until the handlers have returned, unlike the queued triggers, which only
    // wait for the queue's lock.
    static void TriggerMediaSourceTracked(std::string mediaSource, std::string campaignId,
                                          std::string campaignName, std::string adGroupId,
                                          std::string adGroupName, std::string creativeId,
                                          std::string creativeName);
    // Pixel sizes are passed through unscaled; converting them to the game's layout units is left
    // to the subscriber.
    static void TriggerBannerLoaded(std::string network, std::string placement, int32_t pixelWidth,
                                    int32_t pixelHeight);
    static void TriggerBannerFailedToLoad(std::string network, std::string placement, std::string error);
    static void TriggerBannerOpened(std::string network, std::string placement);
    static void TriggerBannerClicked(std::string network, std::string placement);
    static void TriggerBannerClosed(std::string network, std::string placement);
    static void TriggerInterstitialAdLoaded(std::string network, std::string placement);
    static void TriggerInterstitialAdFailedToLoad(std::string network, std::string placement,
                                                  std::string error);
    static void TriggerInterstitialAdShowed(std::string network, std::string placement);
    static void TriggerInterstitialAdFailedToShow(std::string network, std::string placement,
                                                  std::string error);
    static void TriggerInterstitialAdClicked(std::string network, std::string placement);
    static void TriggerInterstitialAdDismissed(std::string network, std::string placement);
    static void TriggerRewardedAdLoaded(std::string network, std::string placement);
    static void TriggerRewardedAdFailedToLoad(std::string network, std::string placement, std::string error);
    static void TriggerRewardedAdShowed(std::string network, std::string placement);
    static void TriggerRewardedAdFailedToShow(std::string network, std::string placement, std::string error);
    static void TriggerRewardedAdClicked(std::string network, std::string placement);
    static void TriggerRewardedAdDismissed(std::string network, std::string placement);
    // Each call queues one event, with no check for repeats: calling it twice for the same ad
    // delivers the reward twice.
    static void TriggerRewardedAdEarnedReward(std::string network, std::string placement,
                                              std::string rewardType, int32_t amount);
    static void TriggerRewardedInterstitialAdLoaded(std::string network, std::string placement);
    static void TriggerRewardedInterstitialAdFailedToLoad(std::string network, std::string placement,
                                                          std::string error);
    static void TriggerRewardedInterstitialAdShowed(std::string network, std::string placement);
    static void TriggerRewardedInterstitialAdFailedToShow(std::string network, std::string placement,
                                                          std::string error);
    static void TriggerRewardedInterstitialAdClicked(std::string network, std::string placement);
    static void TriggerRewardedInterstitialAdDismissed(std::string network, std::string placement);
    static void TriggerRewardedInterstitialAdEarnedReward(std::string network, std::string placement,
                                                          std::string rewardType, int32_t amount);
    // The open-ad triggers share the queue with the other formats, so a backlog of earlier
    // callbacks delays them by one frame for each waiting action.
    static void TriggerOpenAdLoaded(std::string network, std::string placement);
    static void TriggerOpenAdFailedToLoad(std::string network, std::string placement, std::string error);
    static void TriggerOpenAdShowed(std::string network, std::string placement);
    static void TriggerOpenAdFailedToShow(std::string network, std::string placement, std::string error);
    static void TriggerOpenAdClicked(std::string network, std::string placement);
    static void TriggerOpenAdDismissed(std::string network, std::string placement);

private:
    // Only declared here; the body is in the source file, which is enough because the class's own
    // triggers are its only callers. A use from an inline function in this header would leave
    // other source files without a definition to instantiate.
    template <typename... Args> static void Queue(KitEvent<Args...>& event, Args... args);
};

} // namespace game
