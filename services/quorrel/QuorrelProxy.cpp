/*
 * Routes static calls to one shared invoker object, so game code needs no instance of its own. A
 * call goes through invoker() to the virtual of the same name, and a query's answer comes straight
 * back without being cached. The only state is the pointer inside TheInvoker, which SetInvoker can
 * swap at run time. Init does more than forward: it also prepares Daemon and the screen's sleep
 * timeout.
 */
#include "services/quorrel/QuorrelProxy.h"

#include "platform/engine/system/Screen.h"
#include "services/quorrel/Daemon.h"
#include "services/quorrel/Invoker.h"

#include <utility>

namespace game {

namespace {

// Returns the pointer itself by reference, so SetInvoker can assign through it. The static is
// built on the first call, not at program start; the language guards that construction across
// threads, but not later assignments.
std::shared_ptr<INativeInvoker>& TheInvoker() {
    static std::shared_ptr<INativeInvoker> invoker = std::make_shared<Invoker>();
    return invoker;
}

} // namespace

// Fetch this anew for each call rather than storing it: SetInvoker may destroy the object the
// reference points to.
INativeInvoker& QuorrelProxy::invoker() {
    return *TheInvoker();
}

void QuorrelProxy::SetInvoker(std::shared_ptr<INativeInvoker> replacement) {
    // Even when a replacement is given, a first call here still constructs the default Invoker,
    // because TheInvoker must initialise its static before it can be assigned.
    TheInvoker() = replacement != nullptr ? std::move(replacement) : std::make_shared<Invoker>();
}

void QuorrelProxy::Init() {
    // Comes before InitQuorrel so that the main-thread dispatcher already exists when the kit
    // starts.
    Daemon::Init();
    invoker().InitQuorrel();
    // Goes to the engine, not through the invoker, so it takes effect even when a test's double is
    // installed.
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
}

void QuorrelProxy::SetBannerEnable() {
    invoker().SetBannerEnable();
}

bool QuorrelProxy::IsBannerVisible() {
    return invoker().IsBannerVisible();
}

void QuorrelProxy::ShowBanner() {
    invoker().ShowBanner();
}

void QuorrelProxy::HideBanner() {
    invoker().HideBanner();
}

void QuorrelProxy::SetMediumRectangleEnable() {
    invoker().SetMediumRectangleEnable();
}

bool QuorrelProxy::IsMediumRectangleVisible() {
    return invoker().IsMediumRectangleVisible();
}

void QuorrelProxy::ShowMediumRectangle() {
    invoker().ShowMediumRectangle();
}

// The order is top, bottom, left, right. The four share one type, so the compiler won't notice
// swapped margins.
void QuorrelProxy::ShowMediumRectangleWithAnchors(int32_t topAnchorMargin, int32_t bottomAnchorMargin,
                                                  int32_t leftAnchorMargin, int32_t rightAnchorMargin) {
    invoker().ShowMediumRectangleWithAnchors(topAnchorMargin, bottomAnchorMargin, leftAnchorMargin,
                                             rightAnchorMargin);
}

void QuorrelProxy::HideMediumRectangle() {
    invoker().HideMediumRectangle();
}

void QuorrelProxy::DestoryMediumRectangle() {
    invoker().DestoryMediumRectangle();
}

void QuorrelProxy::SetInterstitialAdEnable() {
    invoker().SetInterstitialAdEnable();
}

bool QuorrelProxy::IsInterstitialAdReady() {
    return invoker().IsInterstitialAdReady();
}

// Does not consult IsInterstitialAdReady; asking first is left to the caller.
void QuorrelProxy::ShowInterstitialAd() {
    invoker().ShowInterstitialAd();
}

void QuorrelProxy::SetRewardedAdEnable() {
    invoker().SetRewardedAdEnable();
}

bool QuorrelProxy::IsRewardedAdReady() {
    return invoker().IsRewardedAdReady();
}

void QuorrelProxy::ShowRewardedAd() {
    invoker().ShowRewardedAd();
}

void QuorrelProxy::SetRewardedInterstitialAdEnable() {
    invoker().SetRewardedInterstitialAdEnable();
}

bool QuorrelProxy::IsRewardedInterstitialAdReady() {
    return invoker().IsRewardedInterstitialAdReady();
}

void QuorrelProxy::ShowRewardedInterstitialAd() {
    invoker().ShowRewardedInterstitialAd();
}

void QuorrelProxy::SetOpenAdEnable() {
    invoker().SetOpenAdEnable();
}

bool QuorrelProxy::IsOpenAdReady() {
    return invoker().IsOpenAdReady();
}

void QuorrelProxy::ShowOpenAd() {
    invoker().ShowOpenAd();
}

void QuorrelProxy::DebugAds() {
    invoker().DebugAds();
}

bool QuorrelProxy::IsPrivacyOptionsRequired() {
    return invoker().IsPrivacyOptionsRequired();
}

void QuorrelProxy::ShowPrivacyOptionsForm() {
    invoker().ShowPrivacyOptionsForm();
}

// Ends in an empty override in Invoker, so by default nothing reaches the kit; a replacement
// invoker still receives the call.
void QuorrelProxy::SetNonRewardedAdsDisabled() {
    invoker().SetNonRewardedAdsDisabled();
}

void QuorrelProxy::LogABTesting(std::string abId) {
    invoker().LogABTesting(std::move(abId));
}

void QuorrelProxy::LogMissionBegin(std::string missionId) {
    invoker().LogMissionBegin(std::move(missionId));
}

void QuorrelProxy::LogMissionCompleted(std::string missionId) {
    invoker().LogMissionCompleted(std::move(missionId));
}

void QuorrelProxy::LogMissionFailed(std::string missionId, std::string cause) {
    invoker().LogMissionFailed(std::move(missionId), std::move(cause));
}

void QuorrelProxy::LogLevel(int32_t level) {
    invoker().LogLevel(level);
}

void QuorrelProxy::LogEvent(std::string eventName, std::string paramName, std::string paramValue) {
    invoker().LogEvent(std::move(eventName), std::move(paramName), std::move(paramValue));
}

// The value's static type picks the overload: 3 comes here, 1.5f goes to float and 1.5 to double.
// A long is ambiguous between the three and needs a cast.
void QuorrelProxy::LogEvent(std::string eventName, std::string paramName, int32_t paramValue) {
    invoker().LogEvent(std::move(eventName), std::move(paramName), paramValue);
}

void QuorrelProxy::LogEvent(std::string eventName, std::string paramName, float paramValue) {
    invoker().LogEvent(std::move(eventName), std::move(paramName), paramValue);
}

void QuorrelProxy::LogEvent(std::string eventName, std::string paramName, double paramValue) {
    invoker().LogEvent(std::move(eventName), std::move(paramName), paramValue);
}

void QuorrelProxy::LogEvent(std::string eventName, const StringMap& parameters) {
    invoker().LogEvent(std::move(eventName), parameters);
}

void QuorrelProxy::LogEvent(std::string eventName, const TypedMap& parameters) {
    invoker().LogEvent(std::move(eventName), parameters);
}

void QuorrelProxy::LogFeedback(std::string txt) {
    invoker().LogFeedback(std::move(txt));
}

// The bytes pass by reference, without a copy at this level. Invoker sends them as Base64, which
// grows them by a third: 300 bytes become 400 characters.
void QuorrelProxy::UploadFile(std::string fileName, const std::vector<uint8_t>& bytes) {
    invoker().UploadFile(std::move(fileName), bytes);
}

void QuorrelProxy::UploadFile(std::string filePath) {
    invoker().UploadFile(std::move(filePath));
}

void QuorrelProxy::Test() {
    invoker().Test();
}

} // namespace game
