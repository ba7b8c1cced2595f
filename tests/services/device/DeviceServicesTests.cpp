/*
 * Tests the device block list, the performance tier and the opening of links, with the platform's
 * answers replaced by values the tests choose. Device name and hardware facts are process-wide, so
 * a test that sets them resets them before it ends. The link tests put a folder holding a small
 * xdg-open script first and alone on PATH. The script writes its arguments to a file, and the test
 * compares that file with the address it expected to be opened.
 */
#include "services/device/AppUtils.h"
#include "services/device/Blacklist.h"
#include "services/device/DevicePerformanceUtil.h"

#include "platform/engine/system/Log.h"
#include "platform/publisher/AndroidBuild.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using engine::SystemFacts;
using game::DevicePerformanceLevel;
using game::DevicePerformanceUtil;

// Lower-case names match because the code is upper-cased first; "fiji2" shows that a listed name
// does not match as a mere prefix.
TEST(Blacklist, TheDeviceCodeIsUpperCasedAndComparedExactly) {
    const struct {
        const char* device;
        bool listed;
    } rows[] = {{"fiji", true}, {"FIJI", true}, {"hwdra-mg", true}, {"fiji2", false}, {"standin", false}};
    for (const auto& row : rows) {
        publisher::AndroidBuild::SetDEVICE(row.device);
        game::Blacklist::ResetDevice();
        EXPECT_EQ(game::Blacklist::Has(), row.listed) << row.device;
    }
    // Leaves an unlisted device behind, since the name outlives this test within the process.
    publisher::AndroidBuild::SetDEVICE("standin");
    game::Blacklist::ResetDevice();
}

// The rows sit on both sides of the limits. With 6000 of graphics memory, main memory decides:
// 8000 gives High, 5000 Mid and 3999 Low. With 5999 even 16000 of main memory gives only Mid, and
// Intel graphics or four cores give Low whatever the memory.
TEST(DevicePerformanceUtil, TheTierFollowsVendorCoresAndMemory) {
    const struct {
        const char* name;
        SystemFacts facts;
        DevicePerformanceLevel level;
    } rows[] = {
        {"intel graphics", {0x8086, 8, 8000, 16000}, DevicePerformanceLevel::Low},
        {"four cores", {0, 4, 8000, 16000}, DevicePerformanceLevel::Low},
        {"big graphics, big memory", {0, 8, 6000, 8000}, DevicePerformanceLevel::High},
        {"big graphics, mid memory", {0, 8, 6000, 5000}, DevicePerformanceLevel::Mid},
        {"big graphics, small memory", {0, 8, 6000, 3999}, DevicePerformanceLevel::Low},
        {"just below big graphics", {0, 8, 5999, 16000}, DevicePerformanceLevel::Mid},
        {"small graphics", {0, 8, 1999, 16000}, DevicePerformanceLevel::Low},
        {"mid graphics, small memory", {0, 8, 2000, 3999}, DevicePerformanceLevel::Low},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(DevicePerformanceUtil::Classify(row.facts), row.level) << row.name;
    }
}

TEST(DevicePerformanceUtil, TheTierPicksTheEnginesQualityLevel) {
    engine::SystemInfo::Set({0, 8, 6000, 5000});
    // The three arguments are the quality levels for Low, Mid and High; these facts classify as
    // Mid, so the second one, 1, is applied.
    DevicePerformanceUtil::ModifySettingsBasedOnPerformance(0, 1, 2);
    EXPECT_EQ(DevicePerformanceUtil::Level(), DevicePerformanceLevel::Mid);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    engine::SystemInfo::Reset();
}

// A fake desktop opener on PATH that writes each argument it gets on a line of its own.
class OpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/opener-test-XXXXXX"; // one folder per test: tests run in parallel
        folder = mkdtemp(pattern);
        record = folder / "args.txt";
        std::filesystem::remove(record);
        const auto opener = folder / "xdg-open";
        // The quoted "$@" keeps an argument with spaces whole, so the number of lines in the
        // record equals the number of arguments.
        std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '"
                              << record.string() << "'; done\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        // Copied into a string before setenv, which may invalidate the pointer getenv returned. An
        // unset PATH is kept as empty text.
        previousPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", folder.c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", previousPath.c_str(), 1);
        publisher::PackageManager::SetInstalledPackages({});
        std::filesystem::remove_all(folder);
    }
    // Waits up to 10 s for the opener's record and returns its lines. If no record appears the
    // list is empty, so the comparison in the test fails instead of hanging.
    std::vector<std::string> Arguments() const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The shell creates the file before printf has filled it, so existence alone does not mean
        // the line is complete.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(record);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    std::filesystem::path folder;
    std::filesystem::path record;
    std::string previousPath;
};

TEST_F(OpenerTest, AnAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    // A shell would split this address at the space, end the command at the semicolon and expand
    // $HOME and the backticks; one unchanged line in the record rules that out.
    const std::string address = "https://example.org/a b?x=1;touch \"$HOME/pwned\"&y=`id`";
    EXPECT_TRUE(game::AppUtils::OpenURL(address));
    EXPECT_EQ(Arguments(), std::vector<std::string>{address});
}

TEST_F(OpenerTest, TheSocialPageOpensInItsAppOnlyWhenTheAppIsInstalled) {
    game::AppUtils::OpenFacebook("123");
    EXPECT_EQ(Arguments(), std::vector<std::string>{game::AppUtils::MakerWebPage});
    // The script appends and Arguments returns as soon as the file exists, so the first call's
    // record must go before the second call.
    std::filesystem::remove(record);
    publisher::PackageManager::SetInstalledPackages({"com.other", game::AppUtils::SocialAppPackage});
    game::AppUtils::OpenFacebook("123");
    EXPECT_EQ(Arguments(), std::vector<std::string>{"fb://page/123"});
}

TEST_F(OpenerTest, TheStorePageIsTheDetailsPageOfThisApplication) {
    game::AppUtils::OpenAPPinMarket();
    EXPECT_EQ(Arguments(), std::vector<std::string>{"market://details?id=com.quorrel.fps"});
}

TEST_F(OpenerTest, WithoutAnOpenerTheAddressIsLogged) {
    setenv("PATH", "/nonexistent", 1);
    engine::LogCapture capture;
    EXPECT_FALSE(game::AppUtils::OpenURL("https://example.org/"));
    EXPECT_TRUE(capture.Contains("No desktop opener; link not opened: https://example.org/"));
}

} // namespace
