/*
 * Routes store writes through one shared failure state. Write runs a single save, Batch groups
 * several in a transaction, and a SaveStoreError caught in either ends in Failed, which marks the
 * save as owed. While it is owed, the next outermost Write or Batch calls RetryEverything, which
 * rewrites the whole game in its own transaction and clears the debt on success. isRetrying and
 * batchDepth decide whether a nested call joins work already open.
 */
#include "data/save/SaveGuard.h"

#include <optional>
#include <utility>

#include "platform/engine/system/Log.h"

namespace game {

SaveGuard::SaveGuard(engine::SaveStore& store, std::function<void()> writeEverything)
    : store(store), writeEverything(std::move(writeEverything)) {}

void SaveGuard::Write(const std::function<void()>& write) {
    if (isRetrying) {
        write(); // a failure ends the retry's batch
        return;
    }
    if (batchDepth > 0) {
        // After the first failure the batch will not commit, so later writes are skipped. While a
        // save is owed no transaction was opened, and the retry after the body covers these
        // writes.
        if (!isOwed && batchFailure.empty()) {
            try {
                write();
            } catch (const engine::SaveStoreError& error) {
                batchFailure = error.what();
            }
        }
        return;
    }
    if (isOwed) {
        RetryEverything();
        return;
    }
    try {
        write();
    } catch (const engine::SaveStoreError& error) {
        Failed(error.what());
    }
}

void SaveGuard::WriteOtherKey(std::string_view key, std::function<void()> write) {
    // Kept until a write or a retry outside any batch succeeds, or the batch commits.
    Write(otherKeys.insert_or_assign(std::string(key), std::move(write)).first->second);
    if (batchDepth == 0 && !isOwed) {
        otherKeys.clear();
    }
}

void SaveGuard::Batch(const std::function<void()>& body) {
    if (batchDepth > 0 || isRetrying) {
        body();
        return;
    }
    batchFailure.clear();
    std::optional<engine::SaveStore::Transaction> batch;
    if (!isOwed) {
        try {
            batch.emplace(store);
        } catch (const engine::SaveStoreError& error) {
            batchFailure = error.what();
        }
    }
    ++batchDepth;
    try {
        body();
    } catch (...) {
        --batchDepth; // the open batch rolls back as it goes
        throw;
    }
    --batchDepth;
    if (batch && batchFailure.empty()) {
        try {
            batch->Commit();
        } catch (const engine::SaveStoreError& error) {
            batchFailure = error.what();
        }
    }
    // Closes the transaction, rolling it back if uncommitted, before Failed or RetryEverything may
    // open another on the same store.
    batch.reset();
    if (!batchFailure.empty()) {
        Failed(std::exchange(batchFailure, std::string()));
    } else if (isOwed) {
        RetryEverything();
    } else {
        otherKeys.clear();
    }
}

void SaveGuard::Failed(const std::string& reason) {
    isOwed = true;
    // A file removed or moved while open is written back at its path at once.
    if (store.HasMoved()) {
        RetryEverything();
    }
    // The retry above may have cleared the debt, leaving nothing to report.
    if (!isOwed || isReported) {
        return;
    }
    isReported = true;
    engine::Log::Game(engine::LogLevel::Error, "progress cannot be saved (" + reason +
                                                   "); the game goes on and tries again at the next save");
    if (onNotice) {
        onNotice(CannotSaveMessage);
    }
}

void SaveGuard::RetryEverything() {
    // Writes and batches made by writeEverything now run directly, so their store errors reach the
    // catch below and abandon the whole transaction.
    isRetrying = true;
    try {
        if (store.HasMoved()) {
            store.Reopen();
        }
        engine::SaveStore::Transaction batch(store);
        writeEverything();
        for (const auto& [key, write] : otherKeys) {
            write();
        }
        batch.Commit();
    } catch (const engine::SaveStoreError&) {
        isRetrying = false;
        return; // still owed; said once already
    }
    isRetrying = false;
    isOwed = false;
    otherKeys.clear();
    // Only a failure that was reported gets the good news; one mended by the immediate retry in
    // Failed stays silent.
    if (!std::exchange(isReported, false)) {
        return;
    }
    engine::Log::Game(engine::LogLevel::Info, "progress saved again");
    if (onNotice) {
        onNotice(SavedAgainMessage);
    }
}

} // namespace game
