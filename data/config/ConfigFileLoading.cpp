#include "data/config/Config.h"
#include "data/config/ConfigFileRead.h"

#include "platform/engine/system/Log.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

namespace game {

namespace {

constexpr std::size_t LargePage = std::size_t{2} << 20;

void LogRefusal(const std::string& path, std::string_view reason) {
    engine::Log::Game(engine::LogLevel::Error,
                      "Design tables \"" + path + "\" refused: the file " + std::string(reason));
}

// A big buffer filled once is faulted in a page at a time, a fault per 4 KB; large pages, where
// the system grants them on request, take one per 2 MB.
void AdviseLargePages(uint8_t* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
    const auto start = (reinterpret_cast<std::uintptr_t>(data) + LargePage - 1) & ~(LargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(LargePage - 1);
    if (end > start) {
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE); // advice only
    }
#else
    (void)data;
    (void)size;
#endif
}

// Reads `size` bytes of `file` into `into`; false when it ends early or fails.
bool ReadAll(int file, uint8_t* into, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = read(file, into + done, size - done);
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace

ConfigFileBytes ReadConfigFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        LogRefusal(path, "cannot be opened");
        throw ConfigError("Cannot open \"" + path + "\"");
    }
    struct stat status {};
    const bool regular = fstat(file, &status) == 0 && S_ISREG(status.st_mode); // not a folder
    ConfigFileBytes bytes(regular ? static_cast<std::size_t>(status.st_size) : 0);
    AdviseLargePages(bytes.Data(), bytes.Bytes().size());
    const bool read = regular && ReadAll(file, bytes.Data(), bytes.Bytes().size());
    close(file);
    if (!read) {
        LogRefusal(path, "cannot be read");
        throw ConfigError("Cannot read \"" + path + "\"");
    }
    return bytes;
}

std::shared_ptr<Config> Config::LoadConfigByFile(const std::string& cfgPath) {
    return Read(ReadConfigFile(cfgPath), cfgPath);
}

} // namespace game
