#include "data/config/Config.h"

#include "data/config/ConstData.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/system/Log.h"
#include "tests/data/config/ConfigTestBytes.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace game {
namespace {

struct BootHost : engine::Behaviour {};

class LoadConfigByWWWTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }

    // Starts the load on a host and runs three frames; the callback's argument, if it was called.
    std::optional<std::shared_ptr<Config>> Load(const std::string& filePath) {
        std::optional<std::shared_ptr<Config>> received;
        auto host = engine::GameObject::Create("Global")->AddComponent<BootHost>();
        host->StartCoroutine(Config::LoadConfigByWWW(
            filePath, [&received](std::shared_ptr<Config> config) { received = std::move(config); }));
        engine::HeadlessDriver().RunFrames(3);
        return received;
    }

    void WriteFile(const std::vector<uint8_t>& bytes) const {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    testing_support::ScratchFolder folder;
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
    WriteFile(std::vector<uint8_t>(20, 0x54));
    engine::LogCapture log;
    EXPECT_FALSE(Load(path).has_value());
    EXPECT_TRUE(log.Contains("Out of struct bound"));
}

TEST(ConstDataTest, ParameterIdentifiersAreTheEnginesHashesOfTheirNames) {
    EXPECT_EQ(ConstData::Fire, engine::AnimatorStringToHash("Fire"));
    EXPECT_EQ(ConstData::ThrowAttackSpeed, engine::AnimatorStringToHash("ThrowAttackSpeed"));
    EXPECT_NE(ConstData::Fire, ConstData::Reload);
}

} // namespace
} // namespace game
