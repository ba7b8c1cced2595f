#include "services/device/DevicePerformanceUtil.h"

#include <thread>

#include <unistd.h>

namespace game {

namespace {

DevicePerformanceLevel level = DevicePerformanceLevel::Low;
int32_t qualityLevel = 0;
std::function<DeviceFacts()> factsSource;

} // namespace

DevicePerformanceLevel DevicePerformanceUtil::Level() {
    return level;
}

int32_t DevicePerformanceUtil::QualityLevel() {
    return qualityLevel;
}

void DevicePerformanceUtil::SetFactsSource(std::function<DeviceFacts()> source) {
    factsSource = std::move(source);
}

DeviceFacts DevicePerformanceUtil::HostFacts() {
    DeviceFacts facts;
    facts.processorCount = static_cast<int32_t>(std::thread::hardware_concurrency());
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        facts.systemMemorySize = static_cast<int32_t>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024));
    }
    return facts;
}

DevicePerformanceLevel DevicePerformanceUtil::Classify(const DeviceFacts& facts) {
    if (facts.graphicsDeviceVendorID == IntelVendorID || facts.processorCount < 5) {
        return DevicePerformanceLevel::Low;
    }
    if (facts.graphicsMemorySize >= 6000) {
        if (facts.systemMemorySize >= 8000) {
            return DevicePerformanceLevel::High;
        }
        return facts.systemMemorySize >= 4000 ? DevicePerformanceLevel::Mid : DevicePerformanceLevel::Low;
    }
    if (facts.graphicsMemorySize < 2000) {
        return DevicePerformanceLevel::Low;
    }
    return facts.systemMemorySize >= 4000 ? DevicePerformanceLevel::Mid : DevicePerformanceLevel::Low;
}

DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel() {
    return Classify(factsSource ? factsSource() : HostFacts());
}

void DevicePerformanceUtil::ModifySettingsBasedOnPerformance(int32_t low, int32_t mid, int32_t high) {
    level = GetDevicePerformanceLevel();
    qualityLevel = level == DevicePerformanceLevel::High  ? high
                   : level == DevicePerformanceLevel::Mid ? mid
                                                          : low;
}

} // namespace game
