#pragma once

#include "platform/publisher/InvokerKt.h"
#include "services/quorrel/INativeInvoker.h"

#include <memory>
#include <string>

namespace game {

// The kit's operations as calls on its class "com.quorrel.InvokerKt": one call per operation,
// the arguments unchanged and in the kit's order. Bound to the class when constructed.
class Invoker : public INativeInvoker {
public:
    Invoker();
    // Bound to a given class (a test's recording double).
    explicit Invoker(std::shared_ptr<publisher::InvokerKt> bound);

    // The build's device code ("DEVICE" of "android.os.Build").
    static std::string GetDevice();

    void InitQuorrel() override;
    void SetBannerEnable() override;
    bool IsBannerVisible() override;
    void ShowBanner() override;
    void HideBanner() override;
    void SetMediumRectangleEnable() override;
    bool IsMediumRectangleVisible() override;
    void ShowMediumRectangle() override;
    void ShowMediumRectangleWithAnchors(int32_t topAnchorMargin, int32_t bottomAnchorMargin,
                                        int32_t leftAnchorMargin, int32_t rightAnchorMargin) override;
    void HideMediumRectangle() override;
    void DestoryMediumRectangle() override;
    void SetInterstitialAdEnable() override;
    bool IsInterstitialAdReady() override;
    void ShowInterstitialAd() override;
    void SetRewardedAdEnable() override;
    bool IsRewardedAdReady() override;
    void ShowRewardedAd() override;
    void SetRewardedInterstitialAdEnable() override;
    bool IsRewardedInterstitialAdReady() override;
    void ShowRewardedInterstitialAd() override;
    void SetOpenAdEnable() override;
    bool IsOpenAdReady() override;
    void ShowOpenAd() override;
    void DebugAds() override;
    bool IsPrivacyOptionsRequired() override;
    void ShowPrivacyOptionsForm() override;
    void LogABTesting(std::string abId) override;
    void LogMissionBegin(std::string missionId) override;
    void LogMissionCompleted(std::string missionId) override;
    void LogMissionFailed(std::string missionId, std::string cause) override;
    void LogLevel(int32_t level) override;
    void LogFeedback(std::string txt) override;
    void Test() override;
    void SetNonRewardedAdsDisabled() override {} // not a kit operation: no call
    void LogEvent(std::string eventName, std::string paramName, std::string paramValue) override;
    void LogEvent(std::string eventName, std::string paramName, int32_t paramValue) override;
    void LogEvent(std::string eventName, std::string paramName, float paramValue) override;
    void LogEvent(std::string eventName, std::string paramName, double paramValue) override;
    void LogEvent(std::string eventName, const StringMap& parameters) override;
    // Sent as "logEventWithTypes": each key's value as text and its type name.
    void LogEvent(std::string eventName, const TypedMap& parameters) override;
    // The bytes go as Base64 text.
    void UploadFile(std::string fileName, const std::vector<uint8_t>& bytes) override;
    void UploadFile(std::string filePath) override;

private:
    std::shared_ptr<publisher::InvokerKt> _invoker;
};

// The text and the type name of a typed parameter ("1.5" and "Single"; "True" and "Boolean").
std::pair<std::string, std::string> TypedValueText(const TypedValue& value);
// Standard Base64 (with padding).
std::string Base64(const std::vector<uint8_t>& bytes);

} // namespace game
