/*
 * Forwards the game's ad, logging and upload calls to the publisher's Android kit through the
 * bound object in _invoker. Most methods pass their arguments straight on and return the kit's
 * answer, keeping no state of their own. The work done here is in the conversions: typed event
 * values become text plus a type name, and file bytes become Base64 text. InitQuorrel also gives
 * the kit an AppProxy.
 */
#include "services/quorrel/Invoker.h"

#include "platform/publisher/AndroidBuild.h"
#include "services/quorrel/AppProxy.h"

#include <array>
#include <charconv>

namespace game {

namespace {

// std::to_chars ignores the locale, so the decimal separator is a point on every device, and it
// writes the shortest text that reads back to the same value. The 64 characters are more than an
// int64_t or a double needs in that form, so only the end pointer is used.
template <typename Number> std::string NumberText(Number value) {
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

} // namespace

// Returns the text first and the type name second. An int32_t of 7 gives "7" and "Int32", while a
// double of 7 gives "7" and "Double": the text alone can't tell them apart, hence the name beside
// it.
std::pair<std::string, std::string> TypedValueText(const TypedValue& value) {
    struct Visitor {
        std::pair<std::string, std::string> operator()(int32_t v) const { return {NumberText(v), "Int32"}; }
        std::pair<std::string, std::string> operator()(int64_t v) const { return {NumberText(v), "Int64"}; }
        // Formatted as a float, not widened first: 0.1f gives "0.1", where the same value as a
        // double would give a long tail of digits.
        std::pair<std::string, std::string> operator()(float v) const { return {NumberText(v), "Single"}; }
        std::pair<std::string, std::string> operator()(double v) const { return {NumberText(v), "Double"}; }
        std::pair<std::string, std::string> operator()(bool v) const {
            return {v ? "True" : "False", "Boolean"};
        }
        std::pair<std::string, std::string> operator()(const std::string& v) const { return {v, "String"}; }
    };
    return std::visit(Visitor{}, value);
}

// Three bytes become four characters. The bytes 77, 97, 110 give "TWFu"; 77 alone gives "TQ==".
// Empty input gives an empty string.
std::string Base64(const std::vector<uint8_t>& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters. The
    // division has to come before the multiplication.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Bytes past the end count as zero bits; the padding below marks them as absent.
        const uint32_t chunk = (uint32_t{bytes[i]} << 16) |
                               (i + 1 < bytes.size() ? uint32_t{bytes[i + 1]} << 8 : 0) |
                               (i + 2 < bytes.size() ? uint32_t{bytes[i + 2]} : 0);
        out.push_back(alphabet[(chunk >> 18) & 63]);
        out.push_back(alphabet[(chunk >> 12) & 63]);
        out.push_back(i + 1 < bytes.size() ? alphabet[(chunk >> 6) & 63] : '=');
        out.push_back(i + 2 < bytes.size() ? alphabet[chunk & 63] : '=');
    }
    return out;
}

Invoker::Invoker() : _invoker(publisher::InvokerKt::Bind()) {}

// Takes an already bound object, so the calls can be directed at one the caller supplies.
Invoker::Invoker(std::shared_ptr<publisher::InvokerKt> bound) : _invoker(std::move(bound)) {}

std::string Invoker::GetDevice() {
    return publisher::AndroidBuild::DEVICE();
}

// Needs the current activity, because the player view is read from one of its fields. Each call
// creates a new AppProxy and hands it over without keeping a pointer.
void Invoker::InitQuorrel() {
    const publisher::JavaObject activity = publisher::AndroidPlayer::currentActivity();
    const publisher::JavaObject playerView =
        publisher::Reflection::getFieldValue(activity, publisher::AndroidPlayer::PlayerViewField);
    _invoker->initQuorrel(activity, playerView, std::make_shared<AppProxy>());
}

// Asks for the activity again at each call, since InitQuorrel doesn't store the one it used.
void Invoker::DebugAds() {
    _invoker->debugAds(publisher::AndroidPlayer::currentActivity());
}

void Invoker::SetBannerEnable() {
    _invoker->setBannerEnable();
}

bool Invoker::IsBannerVisible() {
    return _invoker->isBannerVisible();
}

void Invoker::ShowBanner() {
    _invoker->showBanner();
}

void Invoker::HideBanner() {
    _invoker->hideBanner();
}

void Invoker::SetMediumRectangleEnable() {
    _invoker->setMediumRectangleEnable();
}

bool Invoker::IsMediumRectangleVisible() {
    return _invoker->isMediumRectangleVisible();
}

void Invoker::ShowMediumRectangle() {
    _invoker->showMediumRectangle();
}

// The order is top, bottom, left, right, not clockwise; with four integers a mix-up would compile.
void Invoker::ShowMediumRectangleWithAnchors(int32_t topAnchorMargin, int32_t bottomAnchorMargin,
                                             int32_t leftAnchorMargin, int32_t rightAnchorMargin) {
    _invoker->showMediumRectangleWithAnchors(topAnchorMargin, bottomAnchorMargin, leftAnchorMargin,
                                             rightAnchorMargin);
}

void Invoker::HideMediumRectangle() {
    _invoker->hideMediumRectangle();
}

void Invoker::DestoryMediumRectangle() {
    _invoker->destoryMediumRectangle();
}

void Invoker::SetInterstitialAdEnable() {
    _invoker->setInterstitialAdEnable();
}

bool Invoker::IsInterstitialAdReady() {
    return _invoker->isInterstitialAdReady();
}

void Invoker::ShowInterstitialAd() {
    _invoker->showInterstitialAd();
}

void Invoker::SetRewardedAdEnable() {
    _invoker->setRewardedAdEnable();
}

bool Invoker::IsRewardedAdReady() {
    return _invoker->isRewardedAdReady();
}

void Invoker::ShowRewardedAd() {
    _invoker->showRewardedAd();
}

void Invoker::SetRewardedInterstitialAdEnable() {
    _invoker->setRewardedInterstitialAdEnable();
}

bool Invoker::IsRewardedInterstitialAdReady() {
    return _invoker->isRewardedInterstitialAdReady();
}

void Invoker::ShowRewardedInterstitialAd() {
    _invoker->showRewardedInterstitialAd();
}

void Invoker::SetOpenAdEnable() {
    _invoker->setOpenAdEnable();
}

bool Invoker::IsOpenAdReady() {
    return _invoker->isOpenAdReady();
}

void Invoker::ShowOpenAd() {
    _invoker->showOpenAd();
}

bool Invoker::IsPrivacyOptionsRequired() {
    return _invoker->isPrivacyOptionsRequired();
}

void Invoker::ShowPrivacyOptionsForm() {
    _invoker->showPrivacyOptionsForm();
}

void Invoker::LogABTesting(std::string abId) {
    _invoker->logABTesting(std::move(abId));
}

void Invoker::LogMissionBegin(std::string missionId) {
    _invoker->logMissionBegin(std::move(missionId));
}

void Invoker::LogMissionCompleted(std::string missionId) {
    _invoker->logMissionCompleted(std::move(missionId));
}

void Invoker::LogMissionFailed(std::string missionId, std::string cause) {
    _invoker->logMissionFailed(std::move(missionId), std::move(cause));
}

void Invoker::LogLevel(int32_t level) {
    _invoker->logLevel(level);
}

void Invoker::LogFeedback(std::string txt) {
    _invoker->logFeedback(std::move(txt));
}

void Invoker::Test() {
    _invoker->test();
}

void Invoker::LogEvent(std::string eventName, std::string paramName, std::string paramValue) {
    _invoker->logEvent(std::move(eventName), std::move(paramName), std::move(paramValue));
}

// A bool argument also lands here by integral promotion and is logged as 0 or 1. An int64_t is
// ambiguous between the numeric overloads and has to go through a TypedMap.
void Invoker::LogEvent(std::string eventName, std::string paramName, int32_t paramValue) {
    _invoker->logEvent(std::move(eventName), std::move(paramName), paramValue);
}

void Invoker::LogEvent(std::string eventName, std::string paramName, float paramValue) {
    _invoker->logEvent(std::move(eventName), std::move(paramName), paramValue);
}

void Invoker::LogEvent(std::string eventName, std::string paramName, double paramValue) {
    _invoker->logEvent(std::move(eventName), std::move(paramName), paramValue);
}

// Copies entry by entry, so the order is kept and a repeated key is passed on twice.
void Invoker::LogEvent(std::string eventName, const StringMap& parameters) {
    publisher::JavaStringMap map;
    for (const auto& [key, value] : parameters) {
        map.emplace_back(key, value);
    }
    _invoker->logEvent(std::move(eventName), std::move(map));
}

// Builds two lists with the same keys in the same order, one of texts and one of type names.
// Adding to one without the other would break the pairing the kit receives.
void Invoker::LogEvent(std::string eventName, const TypedMap& parameters) {
    publisher::JavaStringMap values;
    publisher::JavaStringMap types;
    for (const auto& [key, value] : parameters) {
        auto [text, type] = TypedValueText(value);
        values.emplace_back(key, std::move(text));
        types.emplace_back(key, std::move(type));
    }
    _invoker->logEventWithTypes(std::move(eventName), std::move(values), std::move(types));
}

// The encoded copy is built whole in memory and is a third larger than the input: 3 MB of bytes
// make 4 MB of text.
void Invoker::UploadFile(std::string fileName, const std::vector<uint8_t>& bytes) {
    _invoker->uploadFile(std::move(fileName), Base64(bytes));
}

// Passes only the path; the file isn't opened or checked here.
void Invoker::UploadFile(std::string filePath) {
    _invoker->uploadFile(std::move(filePath));
}

} // namespace game
