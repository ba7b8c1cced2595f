/*
 * Checks that device facts can be set and reset, and that a quality level outside the range is
 * moved to its nearest end and logged.
 */
#include "platform/engine/system/SystemInfo.h"

#include "platform/engine/system/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SystemInfoTest, SetFactsReadBackAndResetReturnsToTheHosts) {
    // Read before Set, because the count differs between machines and is what Reset has to bring
    // back.
    const int32_t hostProcessors = SystemInfo::processorCount();
    EXPECT_GT(hostProcessors, 0);
    SystemInfo::Set({0x8086, 4, 1024, 2048, "Test phone"});
    EXPECT_EQ(SystemInfo::graphicsDeviceVendorID(), 0x8086);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 2048);
    EXPECT_EQ(SystemInfo::deviceModel(), "Test phone");
    SystemInfo::Reset();
    EXPECT_EQ(SystemInfo::processorCount(), hostProcessors);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 0);
}

TEST(QualitySettingsTest, ALevelOutOfRangeIsClampedAndLogged) {
    LogCapture log;
    QualitySettings::SetQualityLevel(1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    // Has to come before the bad level is set, as the same capture goes on collecting lines.
    EXPECT_TRUE(log.Lines().empty());
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::LevelCount - 1);
    EXPECT_TRUE(log.Contains("no quality level 7"));
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

} // namespace
} // namespace engine
