/*
 * Holds one process-wide record of device facts, measured from the host on first use and replaced
 * whole by Set or Reset, beside a separate quality level that neither touches.
 */
#include "platform/engine/system/SystemInfo.h"

#include "platform/engine/system/Log.h"

#include <algorithm>
#include <thread>

#include <unistd.h>

namespace engine {

namespace {

SystemFacts HostFacts() {
    SystemFacts facts;
    facts.processorCount = static_cast<int32_t>(std::thread::hardware_concurrency());
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        // The product is taken in 64 bits because bytes overflow 32: 2097152 pages of 4096 bytes
        // give 8192 megabytes.
        facts.systemMemorySize = static_cast<int32_t>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024));
    }
    return facts;
}

SystemFacts& Current() {
    static SystemFacts facts = HostFacts();
    return facts;
}

// Starts at the highest level, 2 of 0 to 2.
int32_t& QualityLevel() {
    static int32_t level = QualitySettings::LevelCount - 1;
    return level;
}

} // namespace

const SystemFacts& SystemInfo::Facts() {
    return Current();
}
void SystemInfo::Set(SystemFacts facts) {
    Current() = std::move(facts);
}
void SystemInfo::Reset() {
    Current() = HostFacts();
}

int32_t QualitySettings::GetQualityLevel() {
    return QualityLevel();
}

void QualitySettings::SetQualityLevel(int32_t level) {
    const int32_t clamped = std::clamp(level, 0, LevelCount - 1);
    // Only a changed value is logged: 5 warns and stores 2.
    if (clamped != level) {
        Log::Warning("QualitySettings: no quality level " + std::to_string(level) + "; using " +
                     std::to_string(clamped));
    }
    QualityLevel() = clamped;
}

} // namespace engine
