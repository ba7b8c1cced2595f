#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace publisher {

// A settings file of the kit stand-in that cannot be used; the message names the file and the key.
class KitSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the kit stand-in behaves: what it has to show, how long things take (seconds of
// the kit's clock: the frames' real time for the stand-in the game binds, else the wall clock),
// what the viewer does, and what it reports.
// Read from a JSON object whose keys are the field names; a missing key keeps its default.
struct KitSettings {
    // timing
    double networkInitSeconds = 0.5; // from initQuorrel to the network-initialised report
    double loadSeconds = 1.0;        // to load one advertisement of a format
    double retrySeconds = 5.0;       // after a failed load, until the next try
    double showSeconds = 3.0;        // a full-screen advertisement on screen

    // what the ad networks have
    bool bannerAvailable = true;
    bool interstitialAvailable = true;
    bool rewardedAvailable = true;

    // what happens at a show
    bool failToShow = false;  // a loaded advertisement fails to show
    bool rewardEarned = true; // the viewer watches a rewarded advertisement to the end
    std::string rewardType = "coins";
    int32_t rewardAmount = 1;

    // reports
    std::string network = "StandInNetwork";
    std::string remoteConfig = "{}";
    std::string userId = "stand-in-user";
    // The analytics log, a file of the writable data folder.
    std::string analyticsLogName = "publisher_analytics.log";

    // `sourceName` names the text in errors (a file path).
    static KitSettings FromJson(const std::string& text, const std::string& sourceName);
    // The settings file at `path`; the defaults when there is none. A damaged file is
    // reported (log line naming the file and the fault) and the defaults are used.
    static KitSettings LoadOrDefault(const std::string& path);
};

} // namespace publisher
