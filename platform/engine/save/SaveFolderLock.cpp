/*
 * Guards a folder with an exclusive flock on one open file; the object owns the descriptor, and a
 * move leaves -1 behind, which the destructor skips.
 */
#include "platform/engine/save/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace engine {

std::optional<SaveFolderLock> SaveFolderLock::TryLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    // An error here needs no check, as the open below then fails.
    std::filesystem::create_directories(folder, ignored);
    const int descriptor = ::open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return std::nullopt;
    }
    // LOCK_NB makes a held lock fail at once instead of waiting for its holder.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return std::nullopt;
    }
    return SaveFolderLock(descriptor);
}

SaveFolderLock::SaveFolderLock(SaveFolderLock&& other) noexcept : fd(std::exchange(other.fd, -1)) {}

SaveFolderLock& SaveFolderLock::operator=(SaveFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) {
            ::close(fd);
        }
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

SaveFolderLock::~SaveFolderLock() {
    if (fd >= 0) {
        ::close(fd); // closing the last descriptor of the file lets go of the lock
    }
}

} // namespace engine
