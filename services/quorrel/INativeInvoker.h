#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

// Event parameters in the order they were added (the order the kit receives them in).
using StringMap = std::vector<std::pair<std::string, std::string>>;
// A parameter value of the typed event form; its type travels beside it by name
// ("Int32", "Int64", "Single", "Double", "Boolean", "String").
using TypedValue = std::variant<int32_t, int64_t, float, double, bool, std::string>;
using TypedMap = std::vector<std::pair<std::string, TypedValue>>;

// The outgoing operations of the publisher's kit, in the kit's order. `Invoker` is the one
// implementation; the game reaches it through `QuorrelProxy`. Return values are the kit's answer.
class INativeInvoker {
public:
    virtual ~INativeInvoker() = default;

    virtual void InitQuorrel() = 0;
    virtual void SetBannerEnable() = 0;
    virtual bool IsBannerVisible() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void SetMediumRectangleEnable() = 0;
    virtual bool IsMediumRectangleVisible() = 0;
    virtual void ShowMediumRectangle() = 0;
    virtual void ShowMediumRectangleWithAnchors(int32_t topAnchorMargin, int32_t bottomAnchorMargin,
                                                int32_t leftAnchorMargin, int32_t rightAnchorMargin) = 0;
    virtual void HideMediumRectangle() = 0;
    virtual void DestoryMediumRectangle() = 0;
    virtual void SetInterstitialAdEnable() = 0;
    virtual bool IsInterstitialAdReady() = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual void SetRewardedAdEnable() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowRewardedAd() = 0;
    virtual void SetRewardedInterstitialAdEnable() = 0;
    virtual bool IsRewardedInterstitialAdReady() = 0;
    virtual void ShowRewardedInterstitialAd() = 0;
    virtual void SetOpenAdEnable() = 0;
    virtual bool IsOpenAdReady() = 0;
    virtual void ShowOpenAd() = 0;
    virtual void DebugAds() = 0;
    virtual bool IsPrivacyOptionsRequired() = 0;
    virtual void ShowPrivacyOptionsForm() = 0;
    virtual void SetNonRewardedAdsDisabled() = 0;
    virtual void LogABTesting(std::string abId) = 0;
    virtual void LogMissionBegin(std::string missionId) = 0;
    virtual void LogMissionCompleted(std::string missionId) = 0;
    virtual void LogMissionFailed(std::string missionId, std::string cause) = 0;
    virtual void LogLevel(int32_t level) = 0;
    virtual void LogEvent(std::string eventName, std::string paramName, std::string paramValue) = 0;
    virtual void LogEvent(std::string eventName, std::string paramName, int32_t paramValue) = 0;
    virtual void LogEvent(std::string eventName, std::string paramName, float paramValue) = 0;
    virtual void LogEvent(std::string eventName, std::string paramName, double paramValue) = 0;
    virtual void LogEvent(std::string eventName, const StringMap& parameters) = 0;
    virtual void LogEvent(std::string eventName, const TypedMap& parameters) = 0;
    virtual void LogFeedback(std::string txt) = 0;
    virtual void UploadFile(std::string fileName, const std::vector<uint8_t>& bytes) = 0;
    virtual void UploadFile(std::string filePath) = 0;
    virtual void Test() = 0;
};

} // namespace game
