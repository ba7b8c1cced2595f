#pragma once

#include <cstdint>
#include <string>

namespace engine {

// What the device reports of itself (memory in megabytes). Headless, the host's processor
// count and memory, no graphics memory; a setting for tests and device profiles.
struct SystemFacts {
    int32_t graphicsDeviceVendorID = 0;
    int32_t processorCount = 0;
    int32_t graphicsMemorySize = 0;
    int32_t systemMemorySize = 0;
    std::string deviceModel = "Linux host";
};

class SystemInfo {
public:
    static int32_t graphicsDeviceVendorID() { return Facts().graphicsDeviceVendorID; }
    static int32_t processorCount() { return Facts().processorCount; }
    static int32_t graphicsMemorySize() { return Facts().graphicsMemorySize; }
    static int32_t systemMemorySize() { return Facts().systemMemorySize; }
    static const std::string& deviceModel() { return Facts().deviceModel; }

    static const SystemFacts& Facts();
    static void Set(SystemFacts facts);
    // Back to the host's facts.
    static void Reset();
};

// The engine's quality levels (0 the lowest); the game picks one from the device's tier.
class QualitySettings {
public:
    static constexpr int32_t LevelCount = 3; // 0 low, 1 middle, 2 high
    static int32_t GetQualityLevel();
    // Out of range: clamped, and logged.
    static void SetQualityLevel(int32_t level);
};

} // namespace engine
