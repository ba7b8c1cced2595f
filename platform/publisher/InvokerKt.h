#pragma once

#include "platform/publisher/IAppProxy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace publisher {

// A handle on an object of the phone's side (the running activity, its player view).
struct JavaObject {
    std::string className;
    std::string name;
};

// A "java.util.HashMap" of strings, as the game fills it: one put per entry, in put order.
using JavaStringMap = std::vector<std::pair<std::string, std::string>>;

// The kit's static entry points (the Java class "com.quorrel.InvokerKt"), one virtual per
// Java method, named and ordered as the kit names them. The game reaches the bound class
// through `Bind`; every call is made on the game's main thread and returns at once: the
// kit answers later through the `IAppProxy` handed to `initQuorrel`, on a thread of its own.
class InvokerKt {
public:
    static constexpr const char* ClassName = "com.quorrel.InvokerKt";

    // The class the game talks to. Unless a test or the game installed one, the first
    // call binds the kit stand-in with the settings file of the writable data folder.
    static std::shared_ptr<InvokerKt> Bind();
    // Replaces the bound class (a test's double, or a stand-in with other settings); null unbinds.
    static void Install(std::shared_ptr<InvokerKt> invoker);

    virtual ~InvokerKt() = default;

    // set-up
    virtual void initQuorrel(JavaObject activity, JavaObject playerView,
                             std::shared_ptr<IAppProxy> proxy) = 0;
    virtual void debugAds(JavaObject activity) = 0;
    virtual bool isPrivacyOptionsRequired() = 0;
    virtual void showPrivacyOptionsForm() = 0;

    // banner and medium rectangle
    virtual void setBannerEnable() = 0;
    virtual bool isBannerVisible() = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void setMediumRectangleEnable() = 0;
    virtual bool isMediumRectangleVisible() = 0;
    virtual void showMediumRectangle() = 0;
    virtual void showMediumRectangleWithAnchors(int32_t topAnchorMargin, int32_t bottomAnchorMargin,
                                                int32_t leftAnchorMargin, int32_t rightAnchorMargin) = 0;
    virtual void hideMediumRectangle() = 0;
    virtual void destoryMediumRectangle() = 0;

    // full-screen formats
    virtual void setInterstitialAdEnable() = 0;
    virtual bool isInterstitialAdReady() = 0;
    virtual void showInterstitialAd() = 0;
    virtual void setRewardedAdEnable() = 0;
    virtual bool isRewardedAdReady() = 0;
    virtual void showRewardedAd() = 0;
    virtual void setRewardedInterstitialAdEnable() = 0;
    virtual bool isRewardedInterstitialAdReady() = 0;
    virtual void showRewardedInterstitialAd() = 0;
    virtual void setOpenAdEnable() = 0;
    virtual bool isOpenAdReady() = 0;
    virtual void showOpenAd() = 0;

    // analytics
    virtual void logABTesting(std::string abId) = 0;
    virtual void logMissionBegin(std::string missionId) = 0;
    virtual void logMissionCompleted(std::string missionId) = 0;
    virtual void logMissionFailed(std::string missionId, std::string cause) = 0;
    virtual void logLevel(int32_t level) = 0;
    virtual void logEvent(std::string eventName, std::string paramName, std::string paramValue) = 0;
    virtual void logEvent(std::string eventName, std::string paramName, int32_t paramValue) = 0;
    virtual void logEvent(std::string eventName, std::string paramName, float paramValue) = 0;
    virtual void logEvent(std::string eventName, std::string paramName, double paramValue) = 0;
    virtual void logEvent(std::string eventName, JavaStringMap parameters) = 0;
    // Values as text beside each key's type name ("Int32", "Single", "Boolean", "String").
    virtual void logEventWithTypes(std::string eventName, JavaStringMap values, JavaStringMap types) = 0;
    virtual void logFeedback(std::string txt) = 0;
    virtual void uploadFile(std::string fileName, std::string base64Bytes) = 0;
    virtual void uploadFile(std::string filePath) = 0;
    virtual void test() = 0;
};

// The phone's side of the set-up calls: the running activity (the engine's player class
// holds it) and the kit's reflection utility ("com.quorrel.toolkit.Reflection").
class AndroidPlayer {
public:
    // The field of the activity that holds the engine's player view.
    static constexpr const char* PlayerViewField = "mPlayerView";
    static JavaObject currentActivity();
};

class Reflection {
public:
    // Stand-in: any field of an object reads as an object named after the field.
    static JavaObject getFieldValue(const JavaObject& object, const std::string& fieldName);
};

} // namespace publisher
