#pragma once

#include "platform/publisher/InvokerKt.h"
#include "platform/publisher/KitSettings.h"
#include "platform/publisher/KitThread.h"

#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace publisher {

// Stand-in for the publisher's phone kit: behaves as the game relies on the real one to,
// with nothing sent to any network. Advertisements are simulated from `KitSettings`
// (availability, load and show time, reward, failure); every callback is raised on the
// kit's own thread, as on a phone. Analytics calls are appended, one JSON line each, to the
// analytics log in the writable data folder. The remote settings and the user id come from
// the settings and are reported once the kit is initialised.
class KitStandIn : public InvokerKt {
public:
    explicit KitStandIn(KitSettings settings = {});
    ~KitStandIn() override;

    // Changes the behaviour from now on (an advertisement already under way keeps its course).
    void SetSettings(KitSettings settings);
    KitSettings Settings() const;
    // The analytics log's path: the writable data folder as it is now, plus the log's name (the
    // folder is a setting that a later run in the same process may change).
    std::string AnalyticsLogPath() const;
    // Callbacks scheduled and not yet raised.
    size_t PendingCallbackCount() const { return thread.QueuedCount(); }
    // The kit's clock (see KitThread): wall clock, or paced by its owner from `Pace` on.
    void Pace(double nowSeconds) { thread.Pace(nowSeconds); }
    void AdvanceTo(double nowSeconds) { thread.AdvanceTo(nowSeconds); }
    int debuggerOpenCount() const;

    // set-up
    void initQuorrel(JavaObject activity, JavaObject playerView, std::shared_ptr<IAppProxy> proxy) override;
    void debugAds(JavaObject activity) override;
    bool isPrivacyOptionsRequired() override { return false; }
    void showPrivacyOptionsForm() override {}

    // banner and medium rectangle
    void setBannerEnable() override;
    bool isBannerVisible() override;
    void showBanner() override;
    void hideBanner() override;
    void setMediumRectangleEnable() override {}
    bool isMediumRectangleVisible() override { return false; }
    void showMediumRectangle() override {}
    void showMediumRectangleWithAnchors(int32_t, int32_t, int32_t, int32_t) override {}
    void hideMediumRectangle() override {}
    void destoryMediumRectangle() override {}

    // full-screen formats
    void setInterstitialAdEnable() override;
    bool isInterstitialAdReady() override;
    void showInterstitialAd() override;
    void setRewardedAdEnable() override;
    bool isRewardedAdReady() override;
    void showRewardedAd() override;
    // The stand-in has no rewarded interstitial and no open advertisement to show.
    void setRewardedInterstitialAdEnable() override {}
    bool isRewardedInterstitialAdReady() override { return false; }
    void showRewardedInterstitialAd() override;
    void setOpenAdEnable() override {}
    bool isOpenAdReady() override { return false; }
    void showOpenAd() override;

    // analytics
    void logABTesting(std::string abId) override;
    void logMissionBegin(std::string missionId) override;
    void logMissionCompleted(std::string missionId) override;
    void logMissionFailed(std::string missionId, std::string cause) override;
    void logLevel(int32_t level) override;
    void logEvent(std::string eventName, std::string paramName, std::string paramValue) override;
    void logEvent(std::string eventName, std::string paramName, int32_t paramValue) override;
    void logEvent(std::string eventName, std::string paramName, float paramValue) override;
    void logEvent(std::string eventName, std::string paramName, double paramValue) override;
    void logEvent(std::string eventName, JavaStringMap parameters) override;
    void logEventWithTypes(std::string eventName, JavaStringMap values, JavaStringMap types) override;
    void logFeedback(std::string txt) override;
    void uploadFile(std::string fileName, std::string base64Bytes) override;
    void uploadFile(std::string filePath) override;
    void test() override {}

private:
    enum class Format { Interstitial, Rewarded };
    struct FormatState {
        bool enabled = false;
        bool loading = false;
        bool ready = false;
        bool showing = false;
    };

    FormatState& StateOf(Format format) { return format == Format::Interstitial ? interstitial : rewarded; }
    std::shared_ptr<IAppProxy> Proxy() const;
    // Raises one callback; before initQuorrel there is nobody to tell.
    template <typename... Params, typename... Args>
    void Raise(void (IAppProxy::*callback)(Params...), Args&&... args) {
        if (auto appProxy = Proxy()) {
            ((*appProxy).*callback)(std::forward<Args>(args)...);
        }
    }
    void EnableFormat(Format format);
    void ScheduleLoad(Format format, double delaySeconds);
    void FinishLoad(Format format);
    void Show(Format format);
    void RaiseShowSequence(Format format, const KitSettings& at);
    void Record(const std::string& call, const std::string& argumentsJson);

    mutable std::mutex mutex;
    KitSettings settings;
    std::shared_ptr<IAppProxy> proxy;
    bool initialised = false;
    bool bannerEnabled = false;
    bool bannerVisible = false;
    int debuggerOpens = 0;
    FormatState interstitial;
    FormatState rewarded;
    std::mutex logMutex;
    // Last member: stopped first, so no task outlives the state it uses.
    KitThread thread;
};

} // namespace publisher
