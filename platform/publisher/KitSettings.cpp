/*
 * Turns JSON text into a checked settings object, or into the defaults when a file cannot be used.
 * FromJson parses the text, refuses unknown keys, copies the known ones over the defaults and then
 * checks the values that have limits. Each fault it finds leaves as a KitSettingsError.
 * LoadOrDefault feeds it a file's content and turns that error into a log line.
 */
#include "platform/publisher/KitSettings.h"

#include "platform/engine/system/JsonParse.h"
#include "platform/engine/system/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace publisher {

namespace {

// A missing key leaves `field` untouched, which is how defaults survive. The library's type error
// is rethrown with the source and key in its text, and a whole number is accepted for a double: 2
// reads as 2.0.
template <typename T>
void Read(const nlohmann::json& object, const char* key, T& field, const std::string& source) {
    auto found = object.find(key);
    if (found == object.end()) {
        return;
    }
    try {
        field = found->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw KitSettingsError("Kit settings \"" + source + "\": key \"" + key +
                               "\" has a value of the wrong type");
    }
}

// Needs an object, so FromJson tests the kind first. The list must match the Read calls in
// FromJson: a key missing here is refused before it can be read.
void CheckKeys(const nlohmann::json& object, const std::string& source) {
    static const char* known[] = {
        "networkInitSeconds",    "loadSeconds",       "retrySeconds", "showSeconds",  "bannerAvailable",
        "interstitialAvailable", "rewardedAvailable", "failToShow",   "rewardEarned", "rewardType",
        "rewardAmount",          "network",           "remoteConfig", "userId",       "analyticsLogName"};
    for (const auto& [key, value] : object.items()) {
        bool isKnown = false;
        for (const char* name : known) {
            isKnown = isKnown || key == name;
        }
        if (!isKnown) {
            throw KitSettingsError("Kit settings \"" + source + "\": unknown key \"" + key + "\"");
        }
    }
}

} // namespace

KitSettings KitSettings::FromJson(const std::string& text, const std::string& sourceName) {
    nlohmann::json object;
    try {
        object = engine::ParseJson(text, sourceName);
    } catch (const engine::JsonParseError& e) {
        throw KitSettingsError("Kit settings \"" + sourceName + "\": not JSON (" + e.jsonPath() + ": " +
                               e.reason() + ")");
    }
    if (!object.is_object()) {
        throw KitSettingsError("Kit settings \"" + sourceName + "\": not a JSON object");
    }
    // Runs before any value is read, so a misspelt "loadSecond" is an error rather than a silent
    // default.
    CheckKeys(object, sourceName);
    KitSettings settings;
    Read(object, "networkInitSeconds", settings.networkInitSeconds, sourceName);
    Read(object, "loadSeconds", settings.loadSeconds, sourceName);
    Read(object, "retrySeconds", settings.retrySeconds, sourceName);
    Read(object, "showSeconds", settings.showSeconds, sourceName);
    Read(object, "bannerAvailable", settings.bannerAvailable, sourceName);
    Read(object, "interstitialAvailable", settings.interstitialAvailable, sourceName);
    Read(object, "rewardedAvailable", settings.rewardedAvailable, sourceName);
    Read(object, "failToShow", settings.failToShow, sourceName);
    Read(object, "rewardEarned", settings.rewardEarned, sourceName);
    Read(object, "rewardType", settings.rewardType, sourceName);
    Read(object, "rewardAmount", settings.rewardAmount, sourceName);
    Read(object, "network", settings.network, sourceName);
    Read(object, "remoteConfig", settings.remoteConfig, sourceName);
    Read(object, "userId", settings.userId, sourceName);
    Read(object, "analyticsLogName", settings.analyticsLogName, sourceName);
    // The log goes in the save folder: a path ("../x", "/tmp/x") would write outside it.
    const std::string& logName = settings.analyticsLogName;
    // Tests the final value, whether read or default. A NUL is refused because file calls that
    // take C strings would cut the name there.
    if (logName.empty() || logName == "." || logName == ".." || logName.find('/') != std::string::npos ||
        logName.find('\\') != std::string::npos || logName.find('\0') != std::string::npos) {
        throw KitSettingsError("Kit settings \"" + sourceName +
                               "\": \"analyticsLogName\" must be a plain file name, not \"" + logName + "\"");
    }
    for (double seconds :
         {settings.networkInitSeconds, settings.loadSeconds, settings.retrySeconds, settings.showSeconds}) {
        // Zero passes and means no wait; -0.5 is refused.
        if (seconds < 0) {
            throw KitSettingsError("Kit settings \"" + sourceName + "\": a duration is negative");
        }
    }
    return settings;
}

KitSettings KitSettings::LoadOrDefault(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // A file that exists but cannot be opened also ends here, without a log line.
        return {};
    }
    std::stringstream text;
    text << file.rdbuf();
    try {
        return FromJson(text.str(), path);
    } catch (const KitSettingsError& e) {
        engine::Log::Game(engine::LogLevel::Error,
                          std::string(e.what()) + "; the kit stand-in uses its defaults");
        // One bad key discards the whole file: values read before the fault lived in FromJson's
        // local object and are lost with it.
        return {};
    }
}

} // namespace publisher
