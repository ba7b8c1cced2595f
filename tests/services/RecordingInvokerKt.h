/*
 * Stands in for the publisher kit so that a test can read back, as text and in order, what was
 * asked of it. The overrides turn their arguments into strings through the Text overloads and pass
 * them to Add, which appends one entry to calls; nothing is loaded, shown or sent. A query records
 * itself first and then looks up its own name in answers, so a test sets the reply before the
 * query is made. No callback is raised from here; a test that needs one can raise it through the
 * proxy kept by initQuorrel.
 */
#pragma once

// A kit class double: records every call as "method(arg|arg|...)"; boolean calls answer
// from `answers` (false when not set). Main thread only.

#include "platform/publisher/InvokerKt.h"

#include <map>
#include <string>
#include <vector>

namespace testing_support {

class RecordingInvokerKt : public publisher::InvokerKt {
public:
    // Oldest first. No method empties the list, so a test that cares only about later calls has to
    // clear it.
    std::vector<std::string> calls;
    // Keyed by the bare method name, such as isBannerVisible, without parentheses. Nothing in the
    // class writes to it: after showBanner, isBannerVisible still gives what the test set.
    std::map<std::string, bool> answers;
    // Null until initQuorrel runs. The pointer is shared, so the proxy lives at least as long as
    // this object holds it.
    std::shared_ptr<publisher::IAppProxy> proxy; // handed over by initQuorrel

    void initQuorrel(publisher::JavaObject activity, publisher::JavaObject playerView,
                     std::shared_ptr<publisher::IAppProxy> proxy) override {
        Add("initQuorrel", Text(activity), Text(playerView), Text(proxy));
        // The parameter hides the field of the same name; without this-> the line would assign the
        // parameter to itself and the field would stay null.
        this->proxy = proxy;
    }
    void debugAds(publisher::JavaObject activity) override { Add("debugAds", Text(activity)); }
    bool isPrivacyOptionsRequired() override {
        Add("isPrivacyOptionsRequired");
        // The count test has to come first, because at() throws on a missing key. The other
        // queries follow the same pattern, and each is recorded whether or not an answer was set.
        return answers.count("isPrivacyOptionsRequired") > 0 && answers.at("isPrivacyOptionsRequired");
    }
    void showPrivacyOptionsForm() override { Add("showPrivacyOptionsForm"); }
    void setBannerEnable() override { Add("setBannerEnable"); }
    bool isBannerVisible() override {
        Add("isBannerVisible");
        return answers.count("isBannerVisible") > 0 && answers.at("isBannerVisible");
    }
    void showBanner() override { Add("showBanner"); }
    void hideBanner() override { Add("hideBanner"); }
    void setMediumRectangleEnable() override { Add("setMediumRectangleEnable"); }
    bool isMediumRectangleVisible() override {
        Add("isMediumRectangleVisible");
        return answers.count("isMediumRectangleVisible") > 0 && answers.at("isMediumRectangleVisible");
    }
    void showMediumRectangle() override { Add("showMediumRectangle"); }
    // The entry keeps the parameter order top, bottom, left, right: margins 1, 2, 3 and 4 give
    // showMediumRectangleWithAnchors(1|2|3|4).
    void showMediumRectangleWithAnchors(int32_t topAnchorMargin, int32_t bottomAnchorMargin,
                                        int32_t leftAnchorMargin, int32_t rightAnchorMargin) override {
        Add("showMediumRectangleWithAnchors", Text(topAnchorMargin), Text(bottomAnchorMargin),
            Text(leftAnchorMargin), Text(rightAnchorMargin));
    }
    void hideMediumRectangle() override { Add("hideMediumRectangle"); }
    // Recorded with exactly this spelling, so CallsOf has to be given the same letters.
    void destoryMediumRectangle() override { Add("destoryMediumRectangle"); }
    void setInterstitialAdEnable() override { Add("setInterstitialAdEnable"); }
    bool isInterstitialAdReady() override {
        Add("isInterstitialAdReady");
        return answers.count("isInterstitialAdReady") > 0 && answers.at("isInterstitialAdReady");
    }
    void showInterstitialAd() override { Add("showInterstitialAd"); }
    void setRewardedAdEnable() override { Add("setRewardedAdEnable"); }
    bool isRewardedAdReady() override {
        Add("isRewardedAdReady");
        return answers.count("isRewardedAdReady") > 0 && answers.at("isRewardedAdReady");
    }
    void showRewardedAd() override { Add("showRewardedAd"); }
    void setRewardedInterstitialAdEnable() override { Add("setRewardedInterstitialAdEnable"); }
    bool isRewardedInterstitialAdReady() override {
        Add("isRewardedInterstitialAdReady");
        return answers.count("isRewardedInterstitialAdReady") > 0 &&
               answers.at("isRewardedInterstitialAdReady");
    }
    void showRewardedInterstitialAd() override { Add("showRewardedInterstitialAd"); }
    void setOpenAdEnable() override { Add("setOpenAdEnable"); }
    bool isOpenAdReady() override {
        Add("isOpenAdReady");
        return answers.count("isOpenAdReady") > 0 && answers.at("isOpenAdReady");
    }
    void showOpenAd() override { Add("showOpenAd"); }
    void logABTesting(std::string abId) override { Add("logABTesting", Text(abId)); }
    void logMissionBegin(std::string missionId) override { Add("logMissionBegin", Text(missionId)); }
    void logMissionCompleted(std::string missionId) override { Add("logMissionCompleted", Text(missionId)); }
    void logMissionFailed(std::string missionId, std::string cause) override {
        Add("logMissionFailed", Text(missionId), Text(cause));
    }
    void logLevel(int32_t level) override { Add("logLevel", Text(level)); }
    // The logEvent overloads share one recorded name, so an entry does not tell which was called:
    // the text "3" and the integer 3 both end in |3).
    void logEvent(std::string eventName, std::string paramName, std::string paramValue) override {
        Add("logEvent", Text(eventName), Text(paramName), Text(paramValue));
    }
    void logEvent(std::string eventName, std::string paramName, int32_t paramValue) override {
        Add("logEvent", Text(eventName), Text(paramName), Text(paramValue));
    }
    // Floats and doubles are written with six decimals, so 1.5f ends the entry with |1.500000) and
    // an expected string needs the zeros.
    void logEvent(std::string eventName, std::string paramName, float paramValue) override {
        Add("logEvent", Text(eventName), Text(paramName), Text(paramValue));
    }
    void logEvent(std::string eventName, std::string paramName, double paramValue) override {
        Add("logEvent", Text(eventName), Text(paramName), Text(paramValue));
    }
    // A map fills one argument slot, written in braces: logEvent(name|{a=1,b=2}).
    void logEvent(std::string eventName, publisher::JavaStringMap parameters) override {
        Add("logEvent", Text(eventName), Text(parameters));
    }
    void logEventWithTypes(std::string eventName, publisher::JavaStringMap values,
                           publisher::JavaStringMap types) override {
        Add("logEventWithTypes", Text(eventName), Text(values), Text(types));
    }
    void logFeedback(std::string txt) override { Add("logFeedback", Text(txt)); }
    void uploadFile(std::string fileName, std::string base64Bytes) override {
        Add("uploadFile", Text(fileName), Text(base64Bytes));
    }
    // Shares its name with the two-argument form, so CallsOf("uploadFile") returns the entries of
    // both.
    void uploadFile(std::string filePath) override { Add("uploadFile", Text(filePath)); }
    void test() override { Add("test"); }

    // The calls whose method is `method`.
    std::vector<std::string> CallsOf(const std::string& method) const {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            // The added parenthesis keeps a name from matching a longer one: showMediumRectangle(
            // does not match showMediumRectangleWithAnchors(1|2|3|4). Position 0 lets rfind match
            // only at the start of the entry, so a name inside an argument is not found.
            if (call.rfind(method + "(", 0) == 0) {
                found.push_back(call);
            }
        }
        return found;
    }

private:
    // Copied without escaping, so a | inside a value looks like a separator in the entry.
    static std::string Text(const std::string& value) { return value; }
    static std::string Text(const publisher::JavaObject& value) { return value.name; }
    // Tells only whether a proxy was given, as an address would differ from run to run.
    static std::string Text(const std::shared_ptr<publisher::IAppProxy>& value) {
        return value ? "proxy" : "null";
    }
    // Pairs come out in the map's own iteration order, and expected strings have to follow it.
    static std::string Text(const publisher::JavaStringMap& map) {
        std::string text = "{";
        for (const auto& [key, value] : map) {
            // The opening brace makes the size 1, so a larger size means that a pair is already
            // there and a comma is due.
            text += (text.size() > 1 ? "," : "") + key + "=" + value;
        }
        return text + "}";
    }
    // Takes the numbers; for the types above, the plain overloads win over the template. A string
    // literal would land here and not compile, since std::to_string takes no pointer.
    template <typename T> static std::string Text(T value) { return std::to_string(value); }
    template <typename... Texts> void Add(const char* name, const Texts&... args) {
        std::string text = std::string(name) + "(";
        // The fold below runs from left to right, so arguments keep their order, and this flag
        // leaves out the separator before the first one. With no arguments the fold does nothing
        // and the entry is, for example, showBanner().
        bool first = true;
        ((text += (first ? "" : "|"), text += args, first = false), ...);
        calls.push_back(text + ")");
    }
};

} // namespace testing_support
