/*
 * Checks how kit settings are read from JSON: which values win, what is refused and with what
 * message, and what happens when the file is damaged or absent. FromJson throws on bad input,
 * while LoadOrDefault turns a damaged file into a log line and falls back to the defaults.
 */
#include "platform/publisher/KitSettings.h"

#include "platform/engine/system/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

using publisher::KitSettings;
using publisher::KitSettingsError;

TEST(KitSettings, KeysOverrideTheDefaultsAndMissingKeysKeepThem) {
    const KitSettings settings = KitSettings::FromJson(
        R"({"rewardedAvailable": false, "showSeconds": 0.5, "rewardType": "gem"})", "kit.json");
    EXPECT_FALSE(settings.rewardedAvailable);
    EXPECT_DOUBLE_EQ(settings.showSeconds, 0.5);
    EXPECT_EQ(settings.rewardType, "gem");
    EXPECT_TRUE(settings.interstitialAvailable);
    // Compared with a default-constructed object, so the test holds when the default itself is
    // changed.
    EXPECT_DOUBLE_EQ(settings.loadSeconds, KitSettings{}.loadSeconds);
}

TEST(KitSettings, BadSettingsAreRefusedWithTheFileAndTheFault) {
    struct Row {
        const char* text;
        const char* message;
    };
    // Messages are given only as far as they are fixed; what the JSON parser adds may follow. The
    // value 1e400 is beyond the largest double, about 1.8e308, so the parser itself rejects it and
    // names the key.
    const Row rows[] = {
        {"{", "Kit settings \"kit.json\": not JSON"},
        {"[1]", "Kit settings \"kit.json\": not a JSON object"},
        {R"({"rewardAvailable": true})", "Kit settings \"kit.json\": unknown key \"rewardAvailable\""},
        {R"({"showSeconds": "long"})",
         "Kit settings \"kit.json\": key \"showSeconds\" has a value of the wrong type"},
        {R"({"loadSeconds": -1})", "Kit settings \"kit.json\": a duration is negative"},
        {R"({"showSeconds": 1e400})", "Kit settings \"kit.json\": not JSON (/showSeconds"},
        {R"({"analyticsLogName": "../outside.log"})",
         "Kit settings \"kit.json\": \"analyticsLogName\" must be a plain file name, not \"../outside.log\""},
        {R"({"analyticsLogName": "/tmp/x.log"})",
         "Kit settings \"kit.json\": \"analyticsLogName\" must be a plain"},
        {R"({"analyticsLogName": ".."})", "Kit settings \"kit.json\": \"analyticsLogName\" must be a plain"},
        {R"({"analyticsLogName": ""})", "Kit settings \"kit.json\": \"analyticsLogName\" must be a plain"},
    };
    for (const Row& row : rows) {
        try {
            KitSettings::FromJson(row.text, "kit.json");
            // Reached only if nothing was thrown. The failure is recorded and the loop goes on, so
            // one run reports all bad rows.
            ADD_FAILURE() << "accepted " << row.text;
        } catch (const KitSettingsError& e) {
            // rfind from position 0 can match only at the start, so 0 means that the message
            // begins with the expected text.
            EXPECT_EQ(std::string(e.what()).rfind(row.message, 0), 0u) << e.what();
        }
    }
}

TEST(KitSettings, ADamagedFileIsReportedAndTheDefaultsAreUsed) {
    const std::string path = ::testing::TempDir() + "/damaged_kit.json";
    // Cut off in the middle of true, a value that differs from the default. The temporary stream
    // closes at the end of the statement, so the text is on disk before it is loaded.
    std::ofstream(path) << "{\"failToShow\": tru";
    engine::LogCapture capture;
    const KitSettings settings = KitSettings::LoadOrDefault(path);
    EXPECT_FALSE(settings.failToShow);
    EXPECT_TRUE(capture.Contains("Kit settings \"" + path + "\": not JSON"));
    std::remove(path.c_str());
}

TEST(KitSettings, NoFileMeansTheDefaultsWithoutComplaint) {
    // An absent file is a normal case, unlike a damaged one, so not a single line may be logged.
    engine::LogCapture capture;
    const KitSettings settings = KitSettings::LoadOrDefault("/nonexistent/kit.json");
    EXPECT_TRUE(settings.rewardedAvailable);
    EXPECT_TRUE(capture.Lines().empty());
}

} // namespace
