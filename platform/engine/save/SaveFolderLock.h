#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Holds a save folder for one game at a time: an exclusive lock on the file ".lock" in it,
// kept while the object lives. The lock belongs to the open file, so the system lets go of it
// when the process ends, however it ends: a killed game leaves no folder locked behind it.
class SaveFolderLock {
public:
    // The lock on `folder` (created when missing), or none when another holder has it or the
    // folder cannot hold a lock file.
    static std::optional<SaveFolderLock> TryLock(const std::filesystem::path& folder);

    SaveFolderLock(SaveFolderLock&& other) noexcept;
    SaveFolderLock& operator=(SaveFolderLock&& other) noexcept;
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock();

private:
    explicit SaveFolderLock(int descriptor) : fd(descriptor) {}
    int fd = -1;
};

} // namespace engine
