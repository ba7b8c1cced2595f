/*
 * Runs the coroutine loader inside a headless engine, from a scratch file and from a local HTTP
 * server, and tells three outcomes apart: a callback with a table set, a callback with null, and
 * no callback at all. The fixture resets the runtime around each test and steps the frames itself
 * so that the routine can progress. A separate test compares animator parameter constants with the
 * engine's hashes.
 */
#include "data/config/Config.h"

#include "data/config/ConstData.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/system/Log.h"
#include "tests/data/config/ConfigTestBytes.h"
#include "tests/platform/engine/web/LocalHttpServer.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace game {
namespace {

struct BootHost : engine::Behaviour {};

class LoadConfigByWWWTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }

    // Starts the load on a host and runs three frames; the callback's argument, if it was called.
    std::optional<std::shared_ptr<Config>> Load(const std::string& filePath) {
        // The optional records whether the callback ran, and the pointer inside it what was
        // passed. A callback given null therefore leaves an optional that has a value, which is
        // nullptr.
        std::optional<std::shared_ptr<Config>> received;
        auto host = engine::GameObject::Create("Global")->AddComponent<BootHost>();
        host->StartCoroutine(Config::LoadConfigByWWW(
            filePath, [&received](std::shared_ptr<Config> config) { received = std::move(config); }));
        engine::HeadlessDriver().RunFrames(3);
        return received;
    }

    void WriteFile(const std::vector<uint8_t>& bytes) const {
        // The temporary stream is closed at the end of this statement, so the bytes are written
        // out before a load opens the path.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    testing_support::ScratchFolder folder;
    // Has to stay below folder: members are initialised in declaration order, and this initialiser
    // calls into folder.
    std::string path = folder.File("config.bin");
};

TEST_F(LoadConfigByWWWTest, APackagedFileReachesTheCallbackAsATableSet) {
    WriteFile(testing::MakeFile(testing::Bytes{}.Row(0, testing::Bytes{}.IntField(0, 1).IntField(13, 30))));
    const auto received = Load(path);
    ASSERT_TRUE(received.has_value());
    ASSERT_NE(*received, nullptr);
    ASSERT_EQ((*received)->GameConst.size(), 1u);
    EXPECT_EQ((*received)->GameConst[0].TowerMaxLevel, 30);
}

TEST_F(LoadConfigByWWWTest, AFailedHeaderCheckCallsBackWithNothing) {
    testing::Header header;
    // Only the version is changed. MakeFile still computes a matching checksum for the empty body,
    // so the version is what fails.
    header.version = 3;
    WriteFile(testing::MakeFile(testing::Bytes{}, header));
    engine::LogCapture log;
    const auto received = Load(path);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(*received, nullptr);
    EXPECT_TRUE(log.Contains("format version is 3, not 4"));
}

TEST_F(LoadConfigByWWWTest, AMissingOrDamagedFileEndsTheRoutineWithoutACallback) {
    {
        engine::LogCapture log;
        EXPECT_FALSE(Load(path).has_value());
        EXPECT_TRUE(log.Contains("the file cannot be opened"));
    }
    // Read as a length prefix, four bytes of 0x54 give 0x54545454, far more than the 16 bytes
    // left, so the first header string already passes the end.
    WriteFile(std::vector<uint8_t>(20, 0x54));
    engine::LogCapture log;
    EXPECT_FALSE(Load(path).has_value());
    EXPECT_TRUE(log.Contains("Out of struct bound"));
}

TEST_F(LoadConfigByWWWTest, TablesComeOverPlainHttpOnlyFromThisMachine) {
    const std::vector<uint8_t> bytes =
        testing::MakeFile(testing::Bytes{}.Row(0, testing::Bytes{}.IntField(0, 1).IntField(13, 30)));
    testing_support::LocalHttpServer server;
    server.Set("/config.bin", {200, std::string(bytes.begin(), bytes.end()), "application/octet-stream", 0});
    std::optional<std::shared_ptr<Config>> received;
    auto host = engine::GameObject::Create("Global")->AddComponent<BootHost>();
    host->StartCoroutine(
        Config::LoadConfigByWWW(server.Url("/config.bin"), [&received](std::shared_ptr<Config> config) {
            received = std::move(config);
        }));
    // The transfer goes over a real socket and takes an unknown number of frames. The loop ends at
    // the first callback, or after 500 passes with 2 ms of sleep each, about a second.
    for (int frame = 0; frame < 500 && !received; ++frame) {
        engine::HeadlessDriver().RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(received.has_value()) << "a local server is trusted";
    ASSERT_NE(*received, nullptr);

    // The second host begins with localhost but is a different name, so a loader that compared
    // only the start of the host would fail here.
    for (const char* url :
         {"http://tables.example.com/config.bin", "http://localhost.example.com/config.bin"}) {
        engine::LogCapture log;
        EXPECT_FALSE(Load(url).has_value()) << url;
        EXPECT_TRUE(log.Contains("refused: plain http is only for this machine")) << url;
    }
}

TEST(ConstDataTest, ParameterIdentifiersAreTheEnginesHashesOfTheirNames) {
    EXPECT_EQ(ConstData::Fire, engine::AnimatorStringToHash("Fire"));
    EXPECT_EQ(ConstData::ThrowAttackSpeed, engine::AnimatorStringToHash("ThrowAttackSpeed"));
    EXPECT_NE(ConstData::Fire, ConstData::Reload);
}

} // namespace
} // namespace game
