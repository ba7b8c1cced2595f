/*
 * Simulates an advertisement kit by posting delayed tasks to a KitThread, which call back into the
 * game's proxy. Each full-screen format cycles through enabled, loading, ready and showing, and
 * the end of a show or a failed load schedules the next load. Loads start only once the delayed
 * task from initQuorrel has marked the kit initialised; formats enabled earlier are picked up
 * there. State shared by the game's calls and the kit's thread is guarded by `mutex`, which is
 * released before any proxy call so that a callback may call back in. Analytics calls bypass the
 * thread and append to a log under their own mutex.
 */
#include "platform/publisher/KitStandIn.h"

#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace publisher {

namespace {

const char* PlacementOf(bool interstitial) {
    return interstitial ? "Interstitial" : "Rewarded";
}
const char* AdFormatOf(bool interstitial) {
    return interstitial ? "INTER" : "REWARDED";
}
constexpr const char* BannerPlacement = "Banner";
constexpr int32_t BannerWidth = 320;
constexpr int32_t BannerHeight = 50;

nlohmann::json MapJson(const JavaStringMap& map) {
    // Starts as an array so that an empty map gives [] and not null. Two entries give
    // [["a","1"],["b","2"]], in the map's own order.
    nlohmann::json object = nlohmann::json::array();
    for (const auto& [key, value] : map) {
        object.push_back({key, value});
    }
    return object;
}

} // namespace

KitStandIn::KitStandIn(KitSettings initial) : settings(std::move(initial)) {}

KitStandIn::~KitStandIn() = default;

// Delays already posted do not change, but FinishLoad reads the settings when it runs, so new
// availability also reaches a load that is already waiting.
void KitStandIn::SetSettings(KitSettings changed) {
    std::lock_guard lock(mutex);
    settings = std::move(changed);
}

// Returns a copy taken under the lock. Don't call this or Proxy with `mutex` held: it is not
// recursive.
KitSettings KitStandIn::Settings() const {
    std::lock_guard lock(mutex);
    return settings;
}

int KitStandIn::debuggerOpenCount() const {
    std::lock_guard lock(mutex);
    return debuggerOpens;
}

// The returned shared pointer keeps the proxy alive while a callback runs outside the lock.
std::shared_ptr<IAppProxy> KitStandIn::Proxy() const {
    std::lock_guard lock(mutex);
    return proxy;
}

// set-up

void KitStandIn::initQuorrel(JavaObject, JavaObject, std::shared_ptr<IAppProxy> appProxy) {
    double delay = 0;
    {
        std::lock_guard lock(mutex);
        // A stored proxy marks the kit as set up, so a second call can neither replace it nor post
        // the start-up reports again.
        if (proxy != nullptr) {
            engine::Log::Game(engine::LogLevel::Warning, "Publisher kit: initQuorrel called again; ignored");
            return;
        }
        proxy = std::move(appProxy);
        delay = settings.networkInitSeconds;
    }
    // Posted before the initialisation task, so it stays first even with networkInitSeconds at 0:
    // a later post is never due earlier, and equal due times run in posting order.
    thread.Post(0, [this] {
        // Install attribution arrives first, as an organic install.
        Raise(&IAppProxy::triggerMediaSourceTracked, "organic", "", "", "", "", "", "");
    });
    thread.Post(delay, [this] {
        KitSettings now;
        bool banner = false;
        bool inter = false;
        bool reward = false;
        {
            std::lock_guard lock(mutex);
            // Setting the flag and reading the enabled flags under one lock leaves no gap: a
            // format enabled before this is loaded below, and one enabled after it sees
            // `initialised` and schedules its own load.
            initialised = true;
            now = settings;
            banner = bannerEnabled;
            inter = interstitial.enabled;
            reward = rewarded.enabled;
        }
        auto appProxy = Proxy();
        if (appProxy == nullptr) {
            return; // not initialised: nobody to tell
        }
        appProxy->triggerNetworkInitialized();
        appProxy->triggerUserIdAvailable(now.userId);
        appProxy->triggerRemoteConfigFetched(now.remoteConfig);
        if (banner) {
            // Called again only to post the load that the earlier call skipped; `initialised` is
            // now true.
            setBannerEnable();
        }
        if (inter) {
            // With the defaults, an interstitial enabled before this point is ready 0.5 + 1.0 =
            // 1.5 seconds after initQuorrel.
            ScheduleLoad(Format::Interstitial, now.loadSeconds);
        }
        if (reward) {
            ScheduleLoad(Format::Rewarded, now.loadSeconds);
        }
    });
}

void KitStandIn::debugAds(JavaObject) {
    std::lock_guard lock(mutex);
    ++debuggerOpens;
}

// banner

void KitStandIn::setBannerEnable() {
    double delay = 0;
    {
        std::lock_guard lock(mutex);
        bannerEnabled = true;
        if (!initialised) {
            return; // loads once the kit is initialised
        }
        delay = settings.loadSeconds;
    }
    // The banner keeps no loading flag, so each call made after initialisation posts one report,
    // and a "No fill" is not retried.
    thread.Post(delay, [this] {
        KitSettings now = Settings();
        if (now.bannerAvailable) {
            Raise(&IAppProxy::triggerBannerLoaded, now.network, BannerPlacement, BannerWidth, BannerHeight);
        } else {
            Raise(&IAppProxy::triggerBannerFailedToLoad, now.network, BannerPlacement, "No fill");
        }
    });
}

bool KitStandIn::isBannerVisible() {
    std::lock_guard lock(mutex);
    return bannerVisible;
}

void KitStandIn::showBanner() {
    std::lock_guard lock(mutex);
    // Depends on enabling, not on loading. A call before setBannerEnable leaves the banner hidden,
    // and enabling it later does not reveal it.
    bannerVisible = bannerEnabled;
}

void KitStandIn::hideBanner() {
    std::lock_guard lock(mutex);
    bannerVisible = false;
}

// full-screen formats

void KitStandIn::EnableFormat(Format format) {
    double delay = 0;
    {
        std::lock_guard lock(mutex);
        FormatState& state = StateOf(format);
        // Enabling twice changes nothing; after the first time the load cycle keeps itself going.
        if (state.enabled) {
            return;
        }
        state.enabled = true;
        if (!initialised) {
            return; // loads once the kit is initialised
        }
        delay = settings.loadSeconds;
    }
    ScheduleLoad(format, delay);
}

// Takes `mutex` itself, so call it without the lock.
void KitStandIn::ScheduleLoad(Format format, double delaySeconds) {
    {
        std::lock_guard lock(mutex);
        FormatState& state = StateOf(format);
        // Allows one load per format at a time and none while an advertisement waits to be shown,
        // so overlapping requests do not report twice.
        if (state.loading || state.ready) {
            return;
        }
        state.loading = true;
    }
    thread.Post(delaySeconds, [this, format] { FinishLoad(format); });
}

void KitStandIn::FinishLoad(Format format) {
    const bool isInterstitial = format == Format::Interstitial;
    KitSettings now;
    bool available = false;
    {
        std::lock_guard lock(mutex);
        now = settings;
        available = isInterstitial ? settings.interstitialAvailable : settings.rewardedAvailable;
        FormatState& state = StateOf(format);
        // Both flags change before the callback: a game that asks for readiness or shows the
        // advertisement from inside "loaded" must find it ready. The retry below also needs
        // `loading` cleared, or ScheduleLoad would return at once.
        state.loading = false;
        state.ready = available;
    }
    auto appProxy = Proxy();
    if (appProxy == nullptr) {
        return; // not initialised: nobody to tell
    }
    if (available) {
        if (isInterstitial) {
            appProxy->triggerInterstitialAdLoaded(now.network, PlacementOf(true));
        } else {
            appProxy->triggerRewardedAdLoaded(now.network, PlacementOf(false));
        }
        return;
    }
    if (isInterstitial) {
        appProxy->triggerInterstitialAdFailedToLoad(now.network, PlacementOf(true), "No fill");
    } else {
        appProxy->triggerRewardedAdFailedToLoad(now.network, PlacementOf(false), "No fill");
    }
    // The retry delay is the whole wait, with no load time added: a failure at 1.5 seconds gives
    // the next result at 6.5 with the default 5. This repeats until a load succeeds.
    ScheduleLoad(format, now.retrySeconds);
}

// Decides the outcome under the lock and reports it later from the kit's thread, so the caller
// gets no callback from inside its own call. Each format has its own state, so one showing does
// not block the other.
void KitStandIn::Show(Format format) {
    const bool isInterstitial = format == Format::Interstitial;
    KitSettings now;
    std::string failure;
    {
        std::lock_guard lock(mutex);
        now = settings;
        FormatState& state = StateOf(format);
        // Tested before `ready`, which is cleared when a show starts; the other order would answer
        // "No advertisement is loaded" during a show.
        if (state.showing) {
            failure = "An advertisement is already showing";
        } else if (!state.ready) {
            failure = "No advertisement is loaded";
        } else if (settings.failToShow) {
            failure = "The advertisement failed to show";
            // The failed show uses up the advertisement, so a fresh load is needed.
            state.ready = false;
        } else {
            state.ready = false;
            state.showing = true;
        }
    }
    if (failure.empty()) {
        RaiseShowSequence(format, now);
        return;
    }
    thread.Post(0, [this, isInterstitial, now, failure] {
        if (isInterstitial) {
            Raise(&IAppProxy::triggerInterstitialAdFailedToShow, now.network, PlacementOf(true), failure);
        } else {
            Raise(&IAppProxy::triggerRewardedAdFailedToShow, now.network, PlacementOf(false), failure);
        }
    });
    // Must match the text set above. Only this failure consumed a loaded advertisement; in the
    // other two cases the running show or the format's own load cycle brings the next one.
    if (failure == "The advertisement failed to show") {
        ScheduleLoad(format, now.loadSeconds);
    }
}

// On screen at once, the reward (when earned) just before the end, then the next one loads.
void KitStandIn::RaiseShowSequence(Format format, const KitSettings& now) {
    // Both tasks carry the settings copied in Show, so a change during the show affects neither
    // its length nor its reward. With showSeconds at 0, posting order still puts "showed" before
    // "dismissed".
    const bool isInterstitial = format == Format::Interstitial;
    thread.Post(0, [this, isInterstitial, now] {
        auto appProxy = Proxy();
        if (appProxy == nullptr) {
            return; // not initialised: nobody to tell
        }
        if (isInterstitial) {
            appProxy->triggerInterstitialAdShowed(now.network, PlacementOf(true));
        } else {
            appProxy->triggerRewardedAdShowed(now.network, PlacementOf(false));
        }
        appProxy->triggerAdImpression(now.network, PlacementOf(isInterstitial), AdFormatOf(isInterstitial));
        // The impression is reported with zero revenue, so simulated shows add nothing to the
        // game's totals.
        appProxy->triggerAdRevenue(now.network, PlacementOf(isInterstitial), AdFormatOf(isInterstitial),
                                   "estimated", "USD", 0.0);
    });
    thread.Post(now.showSeconds, [this, format, isInterstitial, now] {
        auto appProxy = Proxy();
        if (appProxy == nullptr) {
            return; // not initialised: nobody to tell
        }
        if (isInterstitial) {
            appProxy->triggerInterstitialAdDismissed(now.network, PlacementOf(true));
        } else {
            if (now.rewardEarned) {
                appProxy->triggerRewardedAdEarnedReward(now.network, PlacementOf(false), now.rewardType,
                                                        now.rewardAmount);
            }
            appProxy->triggerRewardedAdDismissed(now.network, PlacementOf(false));
        }
        {
            // Cleared after the callbacks, so a show requested from inside "dismissed" is still
            // refused as already showing.
            std::lock_guard lock(mutex);
            StateOf(format).showing = false;
        }
        // Reads the settings afresh, so a load time changed during the show applies here. With the
        // defaults, the next advertisement is ready 3.0 + 1.0 = 4 seconds after the show began.
        ScheduleLoad(format, Settings().loadSeconds);
    });
}

void KitStandIn::setInterstitialAdEnable() {
    EnableFormat(Format::Interstitial);
}

bool KitStandIn::isInterstitialAdReady() {
    std::lock_guard lock(mutex);
    return interstitial.ready;
}

void KitStandIn::showInterstitialAd() {
    Show(Format::Interstitial);
}

void KitStandIn::setRewardedAdEnable() {
    EnableFormat(Format::Rewarded);
}

bool KitStandIn::isRewardedAdReady() {
    std::lock_guard lock(mutex);
    return rewarded.ready;
}

void KitStandIn::showRewardedAd() {
    Show(Format::Rewarded);
}

void KitStandIn::showRewardedInterstitialAd() {
    // The network name is taken at the call, and the failure is raised from the kit's thread like
    // the other show results.
    const std::string network = Settings().network;
    thread.Post(0, [this, network] {
        Raise(&IAppProxy::triggerRewardedInterstitialAdFailedToShow, network, "RewardedInterstitial",
              "No advertisement is loaded");
    });
}

void KitStandIn::showOpenAd() {
    const std::string network = Settings().network;
    thread.Post(0, [this, network] {
        Raise(&IAppProxy::triggerOpenAdFailedToShow, network, "OpenAd", "No advertisement is loaded");
    });
}

// analytics

std::string KitStandIn::AnalyticsLogPath() const {
    return engine::Application::persistentDataPath() + "/" + Settings().analyticsLogName;
}

// `argumentsJson` is written as it stands, so it must already be valid JSON. A call gives a line
// such as {"call":"logLevel","args":[3]}.
void KitStandIn::Record(const std::string& call, const std::string& argumentsJson) {
    // Worked out before `logMutex` is taken, because it locks `mutex` for the settings; the two
    // locks are never held together here.
    const std::string analyticsLogPath = AnalyticsLogPath();
    std::lock_guard lock(logMutex);
    // Opened for each call and closed on return, so a line reaches the file at once and a changed
    // folder or name applies to the next call.
    std::ofstream log(analyticsLogPath, std::ios::app);
    if (!log) {
        engine::Log::Game(engine::LogLevel::Error,
                          "Publisher kit: cannot write the analytics log \"" + analyticsLogPath + "\"");
        return;
    }
    log << "{\"call\":" << nlohmann::json(call).dump() << ",\"args\":" << argumentsJson << "}\n";
}

void KitStandIn::logABTesting(std::string abId) {
    // Arguments are logged as an array in parameter order. Strings must be valid UTF-8, since dump
    // throws on others.
    Record("logABTesting", nlohmann::json::array({abId}).dump());
}

void KitStandIn::logMissionBegin(std::string missionId) {
    Record("logMissionBegin", nlohmann::json::array({missionId}).dump());
}

void KitStandIn::logMissionCompleted(std::string missionId) {
    Record("logMissionCompleted", nlohmann::json::array({missionId}).dump());
}

void KitStandIn::logMissionFailed(std::string missionId, std::string cause) {
    Record("logMissionFailed", nlohmann::json::array({missionId, cause}).dump());
}

void KitStandIn::logLevel(int32_t level) {
    Record("logLevel", nlohmann::json::array({level}).dump());
}

void KitStandIn::logEvent(std::string eventName, std::string paramName, std::string paramValue) {
    Record("logEvent", nlohmann::json::array({eventName, paramName, paramValue}).dump());
}

void KitStandIn::logEvent(std::string eventName, std::string paramName, int32_t paramValue) {
    // The overloads share one call name, and only the JSON value tells them apart: the integer 3
    // is logged as 3, the string as "3".
    Record("logEvent", nlohmann::json::array({eventName, paramName, paramValue}).dump());
}

void KitStandIn::logEvent(std::string eventName, std::string paramName, float paramValue) {
    // The float is widened to double first, so 0.1f is logged as 0.10000000149011612, while the
    // double overload logs 0.1.
    Record("logEvent", nlohmann::json::array({eventName, paramName, paramValue}).dump());
}

void KitStandIn::logEvent(std::string eventName, std::string paramName, double paramValue) {
    Record("logEvent", nlohmann::json::array({eventName, paramName, paramValue}).dump());
}

void KitStandIn::logEvent(std::string eventName, JavaStringMap parameters) {
    Record("logEvent", nlohmann::json::array({eventName, MapJson(parameters)}).dump());
}

void KitStandIn::logEventWithTypes(std::string eventName, JavaStringMap values, JavaStringMap types) {
    // Values and types stay two separate pair lists; a reader of the log matches them by key.
    Record("logEventWithTypes", nlohmann::json::array({eventName, MapJson(values), MapJson(types)}).dump());
}

void KitStandIn::logFeedback(std::string txt) {
    Record("logFeedback", nlohmann::json::array({txt}).dump());
}

void KitStandIn::uploadFile(std::string fileName, std::string base64Bytes) {
    // The whole base64 text goes into the log line, so a large file makes a long line.
    Record("uploadFile", nlohmann::json::array({fileName, base64Bytes}).dump());
}

void KitStandIn::uploadFile(std::string filePath) {
    // Only the path is logged; the file is not opened.
    Record("uploadFile", nlohmann::json::array({filePath}).dump());
}

} // namespace publisher
