/*
 * Connects the publisher's kit to the provider interface in both directions. The constructor
 * subscribes to the kit's events and then switches on the three services, each guarded by a
 * process-wide flag. Show requests store the caller's callbacks, and later events take them out
 * and run them, so one stored callback runs at most once. A rewarded request first waits for a
 * loaded advertisement until its timeout. Several handlers capture the provider, so the destructor
 * has to remove them.
 */
#include "services/ads/QuorAdsProvider.h"

#include "core/framework/singletons/Game.h"
#include "platform/engine/core/Time.h"
#include "services/analytics/GAM.h"
#include "services/device/Blacklist.h"
#include "services/quorrel/EventAgent.h"
#include "services/quorrel/QuorrelProxy.h"

namespace game {

namespace {

using Text = std::string;

// Subscribes `handler` and keeps the matching unsubscribe step.
template <typename Event, typename Handler>
void Listen(Event& event, Handler handler, std::vector<std::function<void()>>& unsubscribe) {
    // The token identifies this subscription when it is removed. The stored step refers to the
    // event by reference, so the event must outlive the provider.
    const auto token = event.Add(std::move(handler));
    unsubscribe.push_back([&event, token] { event.Remove(token); });
}

} // namespace

bool QuorAdsProvider::isInited = false;
bool QuorAdsProvider::bannerEnable = false;
bool QuorAdsProvider::interstitialAdEnable = false;
bool QuorAdsProvider::rewardedAdEnable = false;

void QuorAdsProvider::ResetProcessState() {
    isInited = bannerEnable = interstitialAdEnable = rewardedAdEnable = false;
    EventAgent::onNetworkInitialized.Reset();
}

QuorAdsProvider::QuorAdsProvider() {
    // Made at game time 10, the provider records -140, so the last advertisement reads as 150
    // seconds old and not as just shown.
    SetLastPlayAdTimeStemp(engine::Time::time() - InitialAdAgeSeconds);
    SetIsInBlackList(Blacklist::Has());
    // A black-listed device stops here, and without the network subscription this provider never
    // sets isInited.
    if (IsInBlackList()) {
        return;
    }
    // Comes before the services are switched on, so that an event raised while they start finds
    // its handler.
    Subscribe();
    CreateBanner();
    LoadInterstitialAd();
    LoadRewardedAd();
}

QuorAdsProvider::~QuorAdsProvider() {
    // The pending wait captures this provider, so it is cancelled before the members go away.
    Game::CancelCall(rewardedAdCor);
    for (auto& step : unsubscribe) {
        step();
    }
}

void QuorAdsProvider::Subscribe() {
    Listen(
        EventAgent::onNetworkInitialized,
        [this] {
            // From here on AdManager::IsInitialized can be true, which lets its static banner and
            // time helpers through.
            isInited = true;
            SetBannerVisible(false); // the banner starts hidden
        },
        unsubscribe);
    Listen(
        EventAgent::onAdRevenue,
        [](const Text& network, const Text& placement, const Text& adformat, const Text&,
           const Text& currencyCode, double revenue) {
            GAM::TovanAdImpressionRevenue(network, adformat, placement, placement, revenue, currencyCode);
        },
        unsubscribe);
    Listen(
        EventAgent::onBannerLoaded,
        [](const Text& network, const Text& placement, int32_t, int32_t) {
            // The last argument tells the outcome in all the load reports: 0 for loaded, -1 for
            // failed.
            GAM::TovanAdLoaded(network, ad_format_bannerad, placement, placement, 0);
        },
        unsubscribe);
    Listen(
        EventAgent::onBannerFailedToLoad,
        [](const Text& network, const Text& placement, const Text&) {
            GAM::TovanAdLoaded(network, ad_format_bannerad, placement, placement, -1);
        },
        unsubscribe);
    Listen(
        EventAgent::onBannerOpened,
        [](const Text& network, const Text& placement) {
            GAM::TovanAdShow(network, ad_format_bannerad, placement, placement);
        },
        unsubscribe);
    Listen(
        EventAgent::onBannerClicked,
        [](const Text& network, const Text& placement) {
            GAM::TovanAdClick(network, ad_format_bannerad, placement, placement);
        },
        unsubscribe);
    Listen(
        EventAgent::onBannerClosed, [](const Text&, const Text&) {}, unsubscribe);
    Listen(
        EventAgent::onInterstitialAdLoaded,
        [](const Text& network, const Text& placement) {
            GAM::TovanAdLoaded(network, ad_format_interstitialad, placement, placement, 0);
        },
        unsubscribe);
    Listen(
        EventAgent::onInterstitialAdFailedToLoad,
        [](const Text& network, const Text& placement, const Text&) {
            GAM::TovanAdLoaded(network, ad_format_interstitialad, placement, placement, -1);
        },
        unsubscribe);
    Listen(
        EventAgent::onInterstitialAdShowed,
        [this](const Text& network, const Text& placement) {
            // Restarts the age that GAM reports with battle events; a rewarded advertisement does
            // the same when it is shown.
            SetLastPlayAdTimeStemp(engine::Time::time());
            interstitialShown = true;
            GAM::TovanAdShow(network, ad_format_interstitialad, placement, placement);
        },
        unsubscribe);
    Listen(
        EventAgent::onInterstitialAdFailedToShow,
        [this](const Text&, const Text&, const Text&) { CloseInterstitial(false); }, unsubscribe);
    // Passes on whether the showed event came first, so a dismissal without it closes with false.
    Listen(
        EventAgent::onInterstitialAdDismissed,
        [this](const Text&, const Text&) { CloseInterstitial(interstitialShown); }, unsubscribe);
    Listen(
        EventAgent::onRewardedAdLoaded,
        [](const Text& network, const Text& placement) {
            GAM::TovanAdLoaded(network, ad_format_rewardad, placement, placement, 0);
        },
        unsubscribe);
    Listen(
        EventAgent::onRewardedAdFailedToLoad,
        [](const Text& network, const Text& placement, const Text&) {
            GAM::TovanAdLoaded(network, ad_format_rewardad, placement, placement, -1);
        },
        unsubscribe);
    Listen(
        EventAgent::onRewardedAdShowed,
        [this](const Text& network, const Text& placement) {
            SetLastPlayAdTimeStemp(engine::Time::time());
            GAM::TovanAdShow(network, ad_format_rewardad, placement, placement);
        },
        unsubscribe);
    Listen(
        EventAgent::onRewardedAdFailedToShow,
        [this](const Text&, const Text&, const Text&) { CloseRewarded(); }, unsubscribe);
    Listen(
        EventAgent::onRewardedAdDismissed, [this](const Text&, const Text&) { CloseRewarded(); },
        unsubscribe);
    Listen(
        EventAgent::onRewardedAdEarnedReward,
        [this](const Text& network, const Text& placement, const Text& rewardType, int32_t amount) {
            // The callback is taken out before it runs. A repeated event then grants nothing, and
            // a new request made inside the callback keeps its own reward. The report below is
            // sent even when no callback is stored.
            if (auto reward = std::exchange(OnRewardedAdReward, nullptr)) {
                reward(rewardType, amount);
            }
            GAM::TovanAdRewardCompleet(network, ad_format_rewardad, placement, placement,
                                       static_cast<double>(amount), rewardType);
        },
        unsubscribe);
}

void QuorAdsProvider::CloseInterstitial(bool shown) {
    // The slot is emptied before the call, so the callback may ask for another interstitial
    // without losing the new one. A second closing event for the same show finds nothing to run.
    if (auto close = std::exchange(OnInterstitialAdClose, nullptr)) {
        close(shown);
    }
}

// Serves a failed show, a dismissal and a timeout alike. The reward callback is left in place, so
// a reward event that arrives after the dismissal still reaches it.
void QuorAdsProvider::CloseRewarded() {
    if (auto close = std::exchange(OnRewardedAdClose, nullptr)) {
        close();
    }
}

void QuorAdsProvider::CreateBanner() {
    // The flag is static, so a second provider in the same process does not switch the service on
    // again. The interstitial and rewarded services follow the same rule.
    if (IsInBlackList() || bannerEnable) {
        return;
    }
    bannerEnable = true;
    QuorrelProxy::SetBannerEnable();
}

void QuorAdsProvider::SetBannerVisible(bool visible) {
    if (visible) {
        QuorrelProxy::ShowBanner();
    } else {
        QuorrelProxy::HideBanner();
    }
}

AdState QuorAdsProvider::GetInterstitialAdState() {
    return QuorrelProxy::IsInterstitialAdReady() ? AdState::Loaded : AdState::Nil;
}

void QuorAdsProvider::LoadInterstitialAd() {
    if (IsInBlackList() || interstitialAdEnable) {
        return;
    }
    interstitialAdEnable = true;
    QuorrelProxy::SetInterstitialAdEnable();
}

void QuorAdsProvider::ShowInterstitialAd(InterstitialClose OnClose) {
    // Callback and flag are set before the kit is called, so an event raised during that call
    // already finds them.
    OnInterstitialAdClose = std::move(OnClose);
    interstitialShown = false;
    QuorrelProxy::ShowInterstitialAd();
}

bool QuorAdsProvider::HasLoadedRewardedAd() {
    return QuorrelProxy::IsRewardedAdReady();
}

void QuorAdsProvider::LoadRewardedAd() {
    if (IsInBlackList() || rewardedAdEnable) {
        return;
    }
    rewardedAdEnable = true;
    QuorrelProxy::SetRewardedAdEnable();
}

void QuorAdsProvider::LoadAndShowRewardedAd(RewardClose rewardCloseCallback, Reward rewardCallback,
                                            float timeout) {
    OnRewardedAdReward = std::move(rewardCallback);
    OnRewardedAdClose = std::move(rewardCloseCallback);
    // The deadline is in real time, so it passes even while game time stands still. A timeout of 5
    // asked for at 100 seconds expires after 105.
    const double expiry = engine::Time::realtimeSinceStartupAsDouble() + timeout;
    // Drops the wait of an earlier request; the callbacks stored just above are not touched by it.
    CancelRewardedAdLoadAndPlay();
    rewardedAdCor = Game::WaitCallUntil(
        [this, expiry] {
            return HasLoadedRewardedAd() || engine::Time::realtimeSinceStartupAsDouble() > expiry;
        },
        [this] {
            CancelRewardedAdLoadAndPlay();
            // Asked again because the wait also ends at the deadline. An advertisement that became
            // ready at the last moment is still shown, and its callbacks then wait for the kit's
            // events.
            if (HasLoadedRewardedAd()) {
                QuorrelProxy::ShowRewardedAd();
                return;
            }
            OnRewardedAdReward = nullptr; // timed out: no reward, only the close
            CloseRewarded();
        });
}

// Ends the wait only. Stored callbacks are neither run nor cleared, so a caller that cancels gets
// no close call from here.
void QuorAdsProvider::CancelRewardedAdLoadAndPlay() {
    if (rewardedAdCor) {
        Game::CancelCall(rewardedAdCor);
        rewardedAdCor = engine::Coroutine();
    }
}

// Repeats the constructor's switch-on steps without subscribing; services whose flags are already
// set are skipped.
void QuorAdsProvider::InitSdk() {
    CreateBanner();
    LoadInterstitialAd();
    LoadRewardedAd();
}

} // namespace game
