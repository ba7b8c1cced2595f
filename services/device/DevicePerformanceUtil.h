#pragma once

#include <cstdint>
#include <functional>

namespace game {

enum class DevicePerformanceLevel : int32_t { Low = 0, Mid = 1, High = 2 };

// The device facts the quality tier is decided on (memory in megabytes as the engine reports it).
struct DeviceFacts {
    int32_t graphicsDeviceVendorID = 0;
    int32_t processorCount = 0;
    int32_t graphicsMemorySize = 0;
    int32_t systemMemorySize = 0;
};

// The device's quality tier, decided once at start, and the engine quality level it selects.
class DevicePerformanceUtil {
public:
    static constexpr int32_t IntelVendorID = 0x8086;

    static DevicePerformanceLevel Level();
    static DevicePerformanceLevel GetDevicePerformanceLevel();
    // The tier rule on given facts.
    static DevicePerformanceLevel Classify(const DeviceFacts& facts);
    // Sets `Level` and picks the quality level for it.
    static void ModifySettingsBasedOnPerformance(int32_t low, int32_t mid, int32_t high);
    // The quality level picked. TODO(engine): hand it to engine::QualitySettings once the engine has them.
    static int32_t QualityLevel();

    // Where the facts come from. TODO(engine): engine::SystemInfo once the engine has it; until
    // then the host's processor count and memory, no graphics memory (a headless run is Low).
    static void SetFactsSource(std::function<DeviceFacts()> source);
    static DeviceFacts HostFacts();
};

} // namespace game
