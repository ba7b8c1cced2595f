/*
 * Sorts the device into a tier by graphics vendor, processor count and memory, then picks the
 * engine quality level from it. Level() returns only the stored tier, which is Low until
 * ModifySettingsBasedOnPerformance has run, while GetDevicePerformanceLevel classifies afresh and
 * stores nothing.
 */
#include "services/device/DevicePerformanceUtil.h"

namespace game {

namespace {

DevicePerformanceLevel level = DevicePerformanceLevel::Low;

} // namespace

DevicePerformanceLevel DevicePerformanceUtil::Level() {
    return level;
}

DevicePerformanceLevel DevicePerformanceUtil::Classify(const engine::SystemFacts& facts) {
    // Either condition decides alone: four processors give Low however much memory there is.
    if (facts.graphicsDeviceVendorID == IntelVendorID || facts.processorCount < 5) {
        return DevicePerformanceLevel::Low;
    }
    if (facts.graphicsMemorySize >= 6000) {
        if (facts.systemMemorySize >= 8000) {
            return DevicePerformanceLevel::High;
        }
        // With 6000 of graphics memory, system memory of 8000 gives High, 7999 gives Mid and 3999
        // gives Low.
        return facts.systemMemorySize >= 4000 ? DevicePerformanceLevel::Mid : DevicePerformanceLevel::Low;
    }
    if (facts.graphicsMemorySize < 2000) {
        return DevicePerformanceLevel::Low;
    }
    // Graphics memory from 2000 to 5999 ends here, so High is out of reach even with 16000 of
    // system memory.
    return facts.systemMemorySize >= 4000 ? DevicePerformanceLevel::Mid : DevicePerformanceLevel::Low;
}

DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel() {
    return Classify(engine::SystemInfo::Facts());
}

void DevicePerformanceUtil::ModifySettingsBasedOnPerformance(int32_t low, int32_t mid, int32_t high) {
    level = GetDevicePerformanceLevel();
    engine::QualitySettings::SetQualityLevel(level == DevicePerformanceLevel::High  ? high
                                             : level == DevicePerformanceLevel::Mid ? mid
                                                                                    : low);
}

} // namespace game
