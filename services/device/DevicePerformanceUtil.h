#pragma once

#include <cstdint>

#include "platform/engine/system/SystemInfo.h"

namespace game {

enum class DevicePerformanceLevel : int32_t { Low = 0, Mid = 1, High = 2 };

// The device's quality tier, decided once at start from engine::SystemInfo, and the engine
// quality level it selects.
class DevicePerformanceUtil {
public:
    static constexpr int32_t IntelVendorID = 0x8086;

    static DevicePerformanceLevel Level();
    static DevicePerformanceLevel GetDevicePerformanceLevel();
    // The tier rule on given facts.
    static DevicePerformanceLevel Classify(const engine::SystemFacts& facts);
    // Sets `Level` and sets the engine's quality level for it.
    static void ModifySettingsBasedOnPerformance(int32_t low, int32_t mid, int32_t high);
};

} // namespace game
