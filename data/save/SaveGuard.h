#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/save/SaveStore.h"

namespace game {

// Keeps the game going when the save store cannot be written (a full disk, an I/O error, the
// file removed while the game runs). The saved game in memory stays the truth: a failed write
// is reported once (the log and `onNotice`, which the boot shows on screen) and owed; at the next
// save point the guard writes everything in memory as one batch (`writeEverything`, plus the
// other owners' keys written through it since), and when that succeeds says so once. A file
// removed while open is first written back at its path from the open handle. Owned by
// `LocalData`; main thread only.
class SaveGuard {
public:
    using Notice = std::function<void(const std::string& message)>;

    SaveGuard(engine::SaveStore& store, std::function<void()> writeEverything);

    // Runs `write` (store saves of one value) now, or, while a write is owed, retries the whole
    // saved game instead. Never throws SaveStoreError.
    void Write(const std::function<void()>& write);
    // As `Write` for a key that another owner keeps in the same store: a failed one is kept and
    // written again with the retry. `write` must capture its value, not a reference.
    void WriteOtherKey(std::string_view key, std::function<void()> write);
    // Runs `body`, whose writes through this guard commit as one batch or not at all. `body`
    // changes memory whatever the disk does; nested batches join the outer one.
    void Batch(const std::function<void()>& body);

    // A failed write waits for the next save point.
    bool IsOwed() const { return isOwed; }
    // Told the player-facing line when saving stops working and when it works again.
    void SetNotice(Notice notice) { onNotice = std::move(notice); }

    static constexpr const char* CannotSaveMessage = "Progress cannot be saved; the game will try again";
    static constexpr const char* SavedAgainMessage = "Progress is saved again";

private:
    void Failed(const std::string& reason);
    void RetryEverything();

    engine::SaveStore& store;
    std::function<void()> writeEverything;
    std::map<std::string, std::function<void()>, std::less<>> otherKeys; // failed, owed
    Notice onNotice;
    bool isOwed = false;
    bool isReported = false; // the player has been told; the next success says so
    bool isRetrying = false;
    int batchDepth = 0;
    std::string batchFailure; // the first failure of the open batch
};

} // namespace game
