/*
 * Turns kit callbacks into events raised on the main thread. A Trigger call takes its arguments by
 * value and moves them into Queue, which packs them into a closure for Daemon::Invoke; a later
 * Daemon::Update runs the closure and raises the matching static event. Queued events share one
 * queue, so call order holds across ad formats, and a burst of ten callbacks takes ten frames to
 * deliver. Media-source reports bypass that queue. Nothing queued is delivered until Daemon::Init
 * has created the dispatcher.
 */
#include "services/quorrel/EventAgent.h"

#include "services/quorrel/Daemon.h"

#include <tuple>
#include <utility>

namespace game {

// The events are static objects, which is what lets a queued closure hold a plain reference to one
// for many frames. Moving an event into an object with a shorter life would leave pending closures
// with a dangling reference.
LatchedKitEvent EventAgent::onNetworkInitialized;
KitEvent<std::string, std::string, std::string> EventAgent::onAdImpression;
// Five strings, then the revenue as a double. Queue deduces its types from this list and from the
// call's arguments at once, so passing a float there would not compile.
KitEvent<std::string, std::string, std::string, std::string, std::string, double> EventAgent::onAdRevenue;
KitEvent<std::string> EventAgent::onRemoteConfigFetched;
KitEvent<std::string> EventAgent::onUserIdAvailable;
// Seven values of one type: the compiler can't notice two of them swapped, so the order used in
// TriggerMediaSourceTracked is the only definition of which is which.
KitEvent<std::string, std::string, std::string, std::string, std::string, std::string, std::string>
    EventAgent::onMediaSourceTracked;
// The two integers are pixel width, then pixel height.
KitEvent<std::string, std::string, int32_t, int32_t> EventAgent::onBannerLoaded;
KitEvent<std::string, std::string, std::string> EventAgent::onBannerFailedToLoad;
KitEvent<std::string, std::string> EventAgent::onBannerOpened;
KitEvent<std::string, std::string> EventAgent::onBannerClicked;
KitEvent<std::string, std::string> EventAgent::onBannerClosed;
KitEvent<std::string, std::string> EventAgent::onInterstitialAdLoaded;
KitEvent<std::string, std::string, std::string> EventAgent::onInterstitialAdFailedToLoad;
KitEvent<std::string, std::string> EventAgent::onInterstitialAdShowed;
KitEvent<std::string, std::string, std::string> EventAgent::onInterstitialAdFailedToShow;
KitEvent<std::string, std::string> EventAgent::onInterstitialAdClicked;
KitEvent<std::string, std::string> EventAgent::onInterstitialAdDismissed;
KitEvent<std::string, std::string> EventAgent::onRewardedAdLoaded;
KitEvent<std::string, std::string, std::string> EventAgent::onRewardedAdFailedToLoad;
KitEvent<std::string, std::string> EventAgent::onRewardedAdShowed;
KitEvent<std::string, std::string, std::string> EventAgent::onRewardedAdFailedToShow;
KitEvent<std::string, std::string> EventAgent::onRewardedAdClicked;
KitEvent<std::string, std::string> EventAgent::onRewardedAdDismissed;
// Ends with the reward type and the amount, the same shape as
// onRewardedInterstitialAdEarnedReward.
KitEvent<std::string, std::string, std::string, int32_t> EventAgent::onRewardedAdEarnedReward;
KitEvent<std::string, std::string> EventAgent::onRewardedInterstitialAdLoaded;
KitEvent<std::string, std::string, std::string> EventAgent::onRewardedInterstitialAdFailedToLoad;
KitEvent<std::string, std::string> EventAgent::onRewardedInterstitialAdShowed;
KitEvent<std::string, std::string, std::string> EventAgent::onRewardedInterstitialAdFailedToShow;
KitEvent<std::string, std::string> EventAgent::onRewardedInterstitialAdClicked;
KitEvent<std::string, std::string> EventAgent::onRewardedInterstitialAdDismissed;
KitEvent<std::string, std::string, std::string, int32_t> EventAgent::onRewardedInterstitialAdEarnedReward;
KitEvent<std::string, std::string> EventAgent::onOpenAdLoaded;
KitEvent<std::string, std::string, std::string> EventAgent::onOpenAdFailedToLoad;
KitEvent<std::string, std::string> EventAgent::onOpenAdShowed;
KitEvent<std::string, std::string, std::string> EventAgent::onOpenAdFailedToShow;
KitEvent<std::string, std::string> EventAgent::onOpenAdClicked;
KitEvent<std::string, std::string> EventAgent::onOpenAdDismissed;

// Args must come out the same from the event and from the values passed, or deduction fails at
// compile time. For TriggerRewardedAdEarnedReward with a reward of "coins" and 50, Args is string,
// string, string, int32_t and the tuple holds those four values until the action runs.
template <typename... Args> void EventAgent::Queue(KitEvent<Args...>& event, Args... args) {
    // The event is captured by reference, so its subscribers are looked up when the action runs;
    // the arguments are owned by the closure, because the caller's strings are long gone by then.
    // std::function needs a copyable closure, so a move-only argument type would not compile here.
    Daemon::Invoke([&event, captured = std::make_tuple(std::move(args)...)] {
        // The closure isn't mutable, so the tuple is const and its values are handed on as const
        // references. Daemon has already removed the action at this point, so an exception that
        // leaves the event doesn't cause a second delivery.
        std::apply([&event](const Args&... values) { event.Invoke(values...); }, captured);
    });
}

// Goes to Daemon directly, since this event carries no arguments to pack. The lambda needs no
// capture because the event is a static member.
void EventAgent::TriggerNetworkInitialized() {
    Daemon::Invoke([] { onNetworkInitialized.Invoke(); });
}

// The three values are all strings, so their order must be kept in step with what subscribers of
// onAdImpression expect.
void EventAgent::TriggerAdImpression(std::string network, std::string placement, std::string adformat) {
    Queue(onAdImpression, std::move(network), std::move(placement), std::move(adformat));
}

// The revenue is passed on as received, with no rounding, conversion or check for zero or negative
// values.
void EventAgent::TriggerAdRevenue(std::string network, std::string placement, std::string adformat,
                                  std::string precisionType, std::string currencyCode, double revenue) {
    Queue(onAdRevenue, std::move(network), std::move(placement), std::move(adformat),
          std::move(precisionType), std::move(currencyCode), revenue);
}

// The configuration text is moved along unparsed; an empty string is queued like any other.
void EventAgent::TriggerRemoteConfigFetched(std::string cfg) {
    Queue(onRemoteConfigFetched, std::move(cfg));
}

// Raised once for each call, with no comparison to an earlier id, so subscribers may see the same
// id again.
void EventAgent::TriggerUserIdAvailable(std::string userId) {
    Queue(onUserIdAvailable, std::move(userId));
}

// Because it skips the queue, this report can overtake events triggered before it. A subscriber
// added here would run on the kit's calling thread and would have to do its own hand-over to the
// main thread.
void EventAgent::TriggerMediaSourceTracked(std::string mediaSource, std::string campaignId,
                                           std::string campaignName, std::string adGroupId,
                                           std::string adGroupName, std::string creativeId,
                                           std::string creativeName) {
    // Raised at once on the calling thread; nothing subscribes to it.
    onMediaSourceTracked.Invoke(std::move(mediaSource), std::move(campaignId), std::move(campaignName),
                                std::move(adGroupId), std::move(adGroupName), std::move(creativeId),
                                std::move(creativeName));
}

// Width and height are forwarded without a range check and are both int32_t, so swapping them
// would compile unnoticed.
void EventAgent::TriggerBannerLoaded(std::string network, std::string placement, int32_t pixelWidth,
                                     int32_t pixelHeight) {
    Queue(onBannerLoaded, std::move(network), std::move(placement), pixelWidth, pixelHeight);
}

// The error text travels as the last string; no retry is started from here.
void EventAgent::TriggerBannerFailedToLoad(std::string network, std::string placement, std::string error) {
    Queue(onBannerFailedToLoad, std::move(network), std::move(placement), std::move(error));
}

void EventAgent::TriggerBannerOpened(std::string network, std::string placement) {
    Queue(onBannerOpened, std::move(network), std::move(placement));
}

// Clicks aren't merged: two reports make two actions, raised on two separate frames.
void EventAgent::TriggerBannerClicked(std::string network, std::string placement) {
    Queue(onBannerClicked, std::move(network), std::move(placement));
}

void EventAgent::TriggerBannerClosed(std::string network, std::string placement) {
    Queue(onBannerClosed, std::move(network), std::move(placement));
}

// By the time subscribers hear this, some frames may have passed, so the ad's current state is
// better asked through IsInterstitialAdReady than inferred from the event.
void EventAgent::TriggerInterstitialAdLoaded(std::string network, std::string placement) {
    Queue(onInterstitialAdLoaded, std::move(network), std::move(placement));
}

// Failure to load and failure to show have the same argument types but separate events, so naming
// the wrong event in the Queue call would still compile.
void EventAgent::TriggerInterstitialAdFailedToLoad(std::string network, std::string placement,
                                                   std::string error) {
    Queue(onInterstitialAdFailedToLoad, std::move(network), std::move(placement), std::move(error));
}

void EventAgent::TriggerInterstitialAdShowed(std::string network, std::string placement) {
    Queue(onInterstitialAdShowed, std::move(network), std::move(placement));
}

void EventAgent::TriggerInterstitialAdFailedToShow(std::string network, std::string placement,
                                                   std::string error) {
    Queue(onInterstitialAdFailedToShow, std::move(network), std::move(placement), std::move(error));
}

void EventAgent::TriggerInterstitialAdClicked(std::string network, std::string placement) {
    Queue(onInterstitialAdClicked, std::move(network), std::move(placement));
}

// No earlier showed event is required or checked; the sequence subscribers see is just the order
// in which the kit made its calls.
void EventAgent::TriggerInterstitialAdDismissed(std::string network, std::string placement) {
    Queue(onInterstitialAdDismissed, std::move(network), std::move(placement));
}

void EventAgent::TriggerRewardedAdLoaded(std::string network, std::string placement) {
    Queue(onRewardedAdLoaded, std::move(network), std::move(placement));
}

void EventAgent::TriggerRewardedAdFailedToLoad(std::string network, std::string placement,
                                               std::string error) {
    Queue(onRewardedAdFailedToLoad, std::move(network), std::move(placement), std::move(error));
}

void EventAgent::TriggerRewardedAdShowed(std::string network, std::string placement) {
    Queue(onRewardedAdShowed, std::move(network), std::move(placement));
}

void EventAgent::TriggerRewardedAdFailedToShow(std::string network, std::string placement,
                                               std::string error) {
    Queue(onRewardedAdFailedToShow, std::move(network), std::move(placement), std::move(error));
}

void EventAgent::TriggerRewardedAdClicked(std::string network, std::string placement) {
    Queue(onRewardedAdClicked, std::move(network), std::move(placement));
}

// Dismissal and earned reward are independent actions. If the kit reports the dismissal first, it
// is raised first, and the reward follows in a later frame, so a dismissal handler can't conclude
// that no reward is coming.
void EventAgent::TriggerRewardedAdDismissed(std::string network, std::string placement) {
    Queue(onRewardedAdDismissed, std::move(network), std::move(placement));
}

// The reward exists only inside the queued closure until its frame comes; Daemon::ClearQueue would
// drop it without raising the event. The amount isn't checked, so zero or a negative number
// reaches subscribers unchanged.
void EventAgent::TriggerRewardedAdEarnedReward(std::string network, std::string placement,
                                               std::string rewardType, int32_t amount) {
    Queue(onRewardedAdEarnedReward, std::move(network), std::move(placement), std::move(rewardType), amount);
}

void EventAgent::TriggerRewardedInterstitialAdLoaded(std::string network, std::string placement) {
    Queue(onRewardedInterstitialAdLoaded, std::move(network), std::move(placement));
}

void EventAgent::TriggerRewardedInterstitialAdFailedToLoad(std::string network, std::string placement,
                                                           std::string error) {
    Queue(onRewardedInterstitialAdFailedToLoad, std::move(network), std::move(placement), std::move(error));
}

void EventAgent::TriggerRewardedInterstitialAdShowed(std::string network, std::string placement) {
    Queue(onRewardedInterstitialAdShowed, std::move(network), std::move(placement));
}

void EventAgent::TriggerRewardedInterstitialAdFailedToShow(std::string network, std::string placement,
                                                           std::string error) {
    Queue(onRewardedInterstitialAdFailedToShow, std::move(network), std::move(placement), std::move(error));
}

void EventAgent::TriggerRewardedInterstitialAdClicked(std::string network, std::string placement) {
    Queue(onRewardedInterstitialAdClicked, std::move(network), std::move(placement));
}

void EventAgent::TriggerRewardedInterstitialAdDismissed(std::string network, std::string placement) {
    Queue(onRewardedInterstitialAdDismissed, std::move(network), std::move(placement));
}

// Raises its own event, not onRewardedAdEarnedReward: code that grants rewards for both formats
// has to subscribe to both.
void EventAgent::TriggerRewardedInterstitialAdEarnedReward(std::string network, std::string placement,
                                                           std::string rewardType, int32_t amount) {
    Queue(onRewardedInterstitialAdEarnedReward, std::move(network), std::move(placement),
          std::move(rewardType), amount);
}

// A report that comes before Daemon::Init simply waits at its place in the queue.
void EventAgent::TriggerOpenAdLoaded(std::string network, std::string placement) {
    Queue(onOpenAdLoaded, std::move(network), std::move(placement));
}

void EventAgent::TriggerOpenAdFailedToLoad(std::string network, std::string placement, std::string error) {
    Queue(onOpenAdFailedToLoad, std::move(network), std::move(placement), std::move(error));
}

void EventAgent::TriggerOpenAdShowed(std::string network, std::string placement) {
    Queue(onOpenAdShowed, std::move(network), std::move(placement));
}

// The last string is the error, as in the other failure triggers; the dismissed event isn't raised
// from here as well, so code waiting for the ad to end must handle both.
void EventAgent::TriggerOpenAdFailedToShow(std::string network, std::string placement, std::string error) {
    Queue(onOpenAdFailedToShow, std::move(network), std::move(placement), std::move(error));
}

void EventAgent::TriggerOpenAdClicked(std::string network, std::string placement) {
    Queue(onOpenAdClicked, std::move(network), std::move(placement));
}

void EventAgent::TriggerOpenAdDismissed(std::string network, std::string placement) {
    Queue(onOpenAdDismissed, std::move(network), std::move(placement));
}

} // namespace game
