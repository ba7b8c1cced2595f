#pragma once

#include "services/quorrel/INativeInvoker.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The game's one way to the publisher's kit: every operation forwards, arguments unchanged,
// to the same-named operation of the `Invoker` made on first use.
class QuorrelProxy {
public:
    static INativeInvoker& invoker();
    // Replaces the invoker (a test's double; null makes a fresh `Invoker` bound to the kit
    // class installed now).
    static void SetInvoker(std::shared_ptr<INativeInvoker> replacement);

    // Creates the main-thread dispatcher, initialises the kit and keeps the screen awake.
    static void Init();
    static void SetBannerEnable();
    static bool IsBannerVisible();
    static void ShowBanner();
    static void HideBanner();
    static void SetMediumRectangleEnable();
    static bool IsMediumRectangleVisible();
    static void ShowMediumRectangle();
    static void ShowMediumRectangleWithAnchors(int32_t topAnchorMargin, int32_t bottomAnchorMargin,
                                               int32_t leftAnchorMargin, int32_t rightAnchorMargin);
    static void HideMediumRectangle();
    static void DestoryMediumRectangle();
    static void SetInterstitialAdEnable();
    static bool IsInterstitialAdReady();
    static void ShowInterstitialAd();
    static void SetRewardedAdEnable();
    static bool IsRewardedAdReady();
    static void ShowRewardedAd();
    static void SetRewardedInterstitialAdEnable();
    static bool IsRewardedInterstitialAdReady();
    static void ShowRewardedInterstitialAd();
    static void SetOpenAdEnable();
    static bool IsOpenAdReady();
    static void ShowOpenAd();
    static void DebugAds();
    static bool IsPrivacyOptionsRequired();
    static void ShowPrivacyOptionsForm();
    static void SetNonRewardedAdsDisabled();
    static void LogABTesting(std::string abId);
    static void LogMissionBegin(std::string missionId);
    static void LogMissionCompleted(std::string missionId);
    static void LogMissionFailed(std::string missionId, std::string cause);
    static void LogLevel(int32_t level);
    static void LogEvent(std::string eventName, std::string paramName, std::string paramValue);
    static void LogEvent(std::string eventName, std::string paramName, int32_t paramValue);
    static void LogEvent(std::string eventName, std::string paramName, float paramValue);
    static void LogEvent(std::string eventName, std::string paramName, double paramValue);
    static void LogEvent(std::string eventName, const StringMap& parameters);
    static void LogEvent(std::string eventName, const TypedMap& parameters);
    static void LogFeedback(std::string txt);
    static void UploadFile(std::string fileName, const std::vector<uint8_t>& bytes);
    static void UploadFile(std::string filePath);
    static void Test();
};

} // namespace game
