/*
 * Collects the callbacks a kit raises so that a test can wait for them and compare them. The
 * trigger overrides turn their arguments into text and pass them to Add, which appends one entry
 * under a lock; Calls and Names hand out copies, and WaitFor polls until enough entries are there.
 * Callbacks may arrive on another thread than the one that reads, so the mutex guards the list on
 * both sides. Entries are kept for the object's whole life, so counts and indexes run from its
 * creation.
 */
#pragma once

// Records every kit callback as "name(arg,arg,...)" with the thread it came on.

#include "platform/publisher/IAppProxy.h"

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// Each override must pass its arguments on in the order of its parameters, since tests compare the
// finished text. The override keyword makes the compiler reject a signature that no longer matches
// the interface.
class RecordingAppProxy : public publisher::IAppProxy {
public:
    struct Call {
        std::string text;
        // The thread that raised the callback, which lets a test tell the kit's own thread from
        // its own.
        std::thread::id thread;
    };

    // Returns a copy made under the lock, so the caller can walk through it while further
    // callbacks come in. An index stays valid for the same entry in later copies, because entries
    // are only appended.
    std::vector<Call> Calls() const {
        std::lock_guard lock(mutex);
        return calls;
    }
    // Takes its entries from Calls and does not lock by itself: the mutex is not recursive, and
    // holding it here while Calls locks it again would hang.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& call : Calls()) {
            // Cuts at the first bracket, which is the one Add puts after the name; brackets inside
            // an argument come later and do no harm.
            names.push_back(call.text.substr(0, call.text.find('(')));
        }
        return names;
    }
    // Waits (bounded: 10 s) until `count` callbacks have come.
    bool WaitFor(size_t count) const {
        // The steady clock cannot be set back or forward, so the time limit holds even if the
        // system time changes.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            // At least, not exactly: several callbacks may come between two looks. The count is
            // the total since creation, so a test adds up what it has already waited for, as in 5
            // for the load and 11 after a rewarded show.
            if (Calls().size() >= count) {
                return true;
            }
            // The lock is not held during the sleep, so callbacks can be added meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A timeout is only reported; the caller has to assert on the result, or it goes on with
        // too few entries.
        return false;
    }

    // Without arguments the entry still gets its brackets: triggerNetworkInitialized().
    void triggerNetworkInitialized() override { Add("triggerNetworkInitialized"); }
    void triggerAdImpression(std::string network, std::string placement, std::string adformat) override {
        Add("triggerAdImpression", Text(network), Text(placement), Text(adformat));
    }
    // Revenue is the one floating-point argument and comes last; see Text for how it is written.
    void triggerAdRevenue(std::string network, std::string placement, std::string adformat,
                          std::string precisionType, std::string currencyCode, double revenue) override {
        Add("triggerAdRevenue", Text(network), Text(placement), Text(adformat), Text(precisionType),
            Text(currencyCode), Text(revenue));
    }
    // The settings text goes in as it came, so {"a":1} is recorded as
    // triggerRemoteConfigFetched({"a":1}).
    void triggerRemoteConfigFetched(std::string cfg) override {
        Add("triggerRemoteConfigFetched", Text(cfg));
    }
    void triggerUserIdAvailable(std::string userId) override { Add("triggerUserIdAvailable", Text(userId)); }
    // Empty arguments keep their place: the text has six commas whatever the seven values are.
    void triggerMediaSourceTracked(std::string mediaSource, std::string campaignId, std::string campaignName,
                                   std::string adGroupId, std::string adGroupName, std::string creativeId,
                                   std::string creativeName) override {
        Add("triggerMediaSourceTracked", Text(mediaSource), Text(campaignId), Text(campaignName),
            Text(adGroupId), Text(adGroupName), Text(creativeId), Text(creativeName));
    }
    // Sizes are written as plain integers, as in
    // triggerBannerLoaded(StandInNetwork,Banner,320,50).
    void triggerBannerLoaded(std::string network, std::string placement, int32_t pixelWidth,
                             int32_t pixelHeight) override {
        Add("triggerBannerLoaded", Text(network), Text(placement), Text(pixelWidth), Text(pixelHeight));
    }
    void triggerBannerFailedToLoad(std::string network, std::string placement, std::string error) override {
        Add("triggerBannerFailedToLoad", Text(network), Text(placement), Text(error));
    }
    void triggerBannerOpened(std::string network, std::string placement) override {
        Add("triggerBannerOpened", Text(network), Text(placement));
    }
    void triggerBannerClicked(std::string network, std::string placement) override {
        Add("triggerBannerClicked", Text(network), Text(placement));
    }
    void triggerBannerClosed(std::string network, std::string placement) override {
        Add("triggerBannerClosed", Text(network), Text(placement));
    }
    void triggerInterstitialAdLoaded(std::string network, std::string placement) override {
        Add("triggerInterstitialAdLoaded", Text(network), Text(placement));
    }
    // For a failure, the error text comes last, after network and placement; the other formats
    // keep the same order.
    void triggerInterstitialAdFailedToLoad(std::string network, std::string placement,
                                           std::string error) override {
        Add("triggerInterstitialAdFailedToLoad", Text(network), Text(placement), Text(error));
    }
    void triggerInterstitialAdShowed(std::string network, std::string placement) override {
        Add("triggerInterstitialAdShowed", Text(network), Text(placement));
    }
    void triggerInterstitialAdFailedToShow(std::string network, std::string placement,
                                           std::string error) override {
        Add("triggerInterstitialAdFailedToShow", Text(network), Text(placement), Text(error));
    }
    void triggerInterstitialAdClicked(std::string network, std::string placement) override {
        Add("triggerInterstitialAdClicked", Text(network), Text(placement));
    }
    void triggerInterstitialAdDismissed(std::string network, std::string placement) override {
        Add("triggerInterstitialAdDismissed", Text(network), Text(placement));
    }
    void triggerRewardedAdLoaded(std::string network, std::string placement) override {
        Add("triggerRewardedAdLoaded", Text(network), Text(placement));
    }
    void triggerRewardedAdFailedToLoad(std::string network, std::string placement,
                                       std::string error) override {
        Add("triggerRewardedAdFailedToLoad", Text(network), Text(placement), Text(error));
    }
    void triggerRewardedAdShowed(std::string network, std::string placement) override {
        Add("triggerRewardedAdShowed", Text(network), Text(placement));
    }
    void triggerRewardedAdFailedToShow(std::string network, std::string placement,
                                       std::string error) override {
        Add("triggerRewardedAdFailedToShow", Text(network), Text(placement), Text(error));
    }
    void triggerRewardedAdClicked(std::string network, std::string placement) override {
        Add("triggerRewardedAdClicked", Text(network), Text(placement));
    }
    void triggerRewardedAdDismissed(std::string network, std::string placement) override {
        Add("triggerRewardedAdDismissed", Text(network), Text(placement));
    }
    // The amount follows the reward type, as in (StandInNetwork,Rewarded,gold,5).
    void triggerRewardedAdEarnedReward(std::string network, std::string placement, std::string rewardType,
                                       int32_t amount) override {
        Add("triggerRewardedAdEarnedReward", Text(network), Text(placement), Text(rewardType), Text(amount));
    }
    // Rewarded interstitials have names of their own, so they cannot be mistaken for the rewarded
    // or the interstitial format when names are compared.
    void triggerRewardedInterstitialAdLoaded(std::string network, std::string placement) override {
        Add("triggerRewardedInterstitialAdLoaded", Text(network), Text(placement));
    }
    void triggerRewardedInterstitialAdFailedToLoad(std::string network, std::string placement,
                                                   std::string error) override {
        Add("triggerRewardedInterstitialAdFailedToLoad", Text(network), Text(placement), Text(error));
    }
    void triggerRewardedInterstitialAdShowed(std::string network, std::string placement) override {
        Add("triggerRewardedInterstitialAdShowed", Text(network), Text(placement));
    }
    void triggerRewardedInterstitialAdFailedToShow(std::string network, std::string placement,
                                                   std::string error) override {
        Add("triggerRewardedInterstitialAdFailedToShow", Text(network), Text(placement), Text(error));
    }
    void triggerRewardedInterstitialAdClicked(std::string network, std::string placement) override {
        Add("triggerRewardedInterstitialAdClicked", Text(network), Text(placement));
    }
    void triggerRewardedInterstitialAdDismissed(std::string network, std::string placement) override {
        Add("triggerRewardedInterstitialAdDismissed", Text(network), Text(placement));
    }
    void triggerRewardedInterstitialAdEarnedReward(std::string network, std::string placement,
                                                   std::string rewardType, int32_t amount) override {
        Add("triggerRewardedInterstitialAdEarnedReward", Text(network), Text(placement), Text(rewardType),
            Text(amount));
    }
    void triggerOpenAdLoaded(std::string network, std::string placement) override {
        Add("triggerOpenAdLoaded", Text(network), Text(placement));
    }
    void triggerOpenAdFailedToLoad(std::string network, std::string placement, std::string error) override {
        Add("triggerOpenAdFailedToLoad", Text(network), Text(placement), Text(error));
    }
    void triggerOpenAdShowed(std::string network, std::string placement) override {
        Add("triggerOpenAdShowed", Text(network), Text(placement));
    }
    void triggerOpenAdFailedToShow(std::string network, std::string placement, std::string error) override {
        Add("triggerOpenAdFailedToShow", Text(network), Text(placement), Text(error));
    }
    void triggerOpenAdClicked(std::string network, std::string placement) override {
        Add("triggerOpenAdClicked", Text(network), Text(placement));
    }
    void triggerOpenAdDismissed(std::string network, std::string placement) override {
        Add("triggerOpenAdDismissed", Text(network), Text(placement));
    }

private:
    // Being no template, this overload wins for a std::string. A string literal would pick the
    // template below, which does not compile for it.
    static std::string Text(const std::string& value) { return value; }
    // std::to_string is used for numbers. In standards before C++26 it gives a double six
    // decimals, so 0.5 becomes 0.500000, and an amount below half a millionth reads as zero.
    template <typename T> static std::string Text(T value) { return std::to_string(value); }
    // Joins the arguments with commas between brackets: the name f with a and b gives f(a,b).
    // Nothing is escaped, so an argument that holds a comma cannot be told from two; the text is
    // meant for comparing, not for taking apart.
    template <typename... Texts> void Add(const char* name, const Texts&... args) {
        std::string text = std::string(name) + "(";
        // The fold below runs through the arguments from left to right. The flag is true only for
        // the first, so no comma stands before it; with no arguments the fold does nothing.
        bool first = true;
        ((text += (first ? "" : ","), text += args, first = false), ...);
        text += ")";
        // Locked only after the text is complete, so the kit's thread and a polling reader hold
        // each other up as little as possible.
        std::lock_guard lock(mutex);
        // Add runs on the thread that raised the callback, so the id taken here is that thread's.
        // Entries stand in the order in which callbacks got the lock.
        calls.push_back({text, std::this_thread::get_id()});
    }

    // Mutable because Calls is const and still has to lock it.
    mutable std::mutex mutex;
    std::vector<Call> calls;
};

} // namespace testing_support
