#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/save/SaveErrors.h"
#include "platform/engine/save/SaveRecord.h"
#include "platform/engine/system/JsonParse.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The type tag stored beside every value.
enum class SaveValueType : int32_t { Bool = 0, Int32 = 1, Int64 = 2, Float = 3, String = 4, Record = 5 };

std::string_view SaveValueTypeName(SaveValueType type);

// The save-game store: typed values and whole records under string keys, in one SQLite
// file (table `save_values` of key, type tag, value). The game owns one store for the run.
//
// Durability: every `Save` and `Delete` outside a `Transaction` is one committed SQLite
// transaction, on the device before the call returns. The file runs in WAL mode with
// synchronous=FULL: a commit appends to the log and syncs it once, which is cheaper than
// the rollback journal's several syncs per commit, and FULL (unlike NORMAL) makes the
// last commit survive a power cut, not only a killed process.
//
// Damage: a file that SQLite reports corrupt or not a database, whose integrity check fails,
// or that is empty (0 bytes), is moved aside to "<file>.damaged-<unix seconds>" (with its
// -wal/-shm companions); the store then starts from the verified copy "<file>.verified" when
// one is kept (`KeepVerifiedCopy`, `RestoredFromPath`), otherwise empty. A file that cannot be opened for
// another reason (permission, full disk, I/O error, a lock) is left where it is and the constructor throws,
// so a later start still finds the saved game. A single unreadable value is the caller's to survive:
// `LoadRecovering` logs it, copies the whole file aside once as evidence (`KeepDamagedCopy`) and answers the
// default; the store goes on with the file in place, so every other key keeps its value.
//
// Failed writes: a write that fails (full disk, I/O error, the file removed or moved while open)
// throws SaveStoreError and changes nothing; inside a `Transaction` it fails the whole batch,
// and no later write of that batch runs.
class SaveStore {
public:
    // Opens or creates the store at `path` (the folder must exist). Throws SaveStoreError
    // when the file cannot be opened for a reason other than damage, or when even a fresh
    // store cannot be created there.
    explicit SaveStore(std::string path);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    const std::string& Path() const { return path; }
    // Where an unreadable file found at open was moved; empty when the file opened cleanly.
    const std::string& MovedAsidePath() const { return movedAsidePath; }
    // The verified copy that replaced an unreadable file at open; empty when none did.
    const std::string& RestoredFromPath() const { return restoredFromPath; }
    static std::string VerifiedCopyPath(const std::string& storePath) { return storePath + ".verified"; }

    // values
    template <SaveValue T> void Save(std::string_view key, const T& value);
    void Save(std::string_view key, const char* value) { Save(key, std::string(value)); }

    // Throws SaveKeyNotFound when the key holds nothing, SaveTypeMismatch when it holds
    // another type, SaveValueDamaged when its value cannot be decoded.
    template <SaveValue T> T Load(std::string_view key) const;
    // The default when the key holds nothing; the errors of `Load` otherwise.
    template <SaveValue T> T Load(std::string_view key, const T& defaultValue) const;
    // The default when the key holds nothing or cannot be read as T; an unreadable value is
    // logged with its key and the reason, and the file is copied aside once as evidence.
    template <SaveValue T> T LoadRecovering(std::string_view key, const T& defaultValue);

    bool Exists(std::string_view key) const;
    void Delete(std::string_view key);
    // The type tag stored under the key, when there is one.
    std::optional<SaveValueType> StoredType(std::string_view key) const;

    // damage
    // Copies the store as it is now to "<file>.damaged-<unix seconds>" (never over an existing
    // file), once per store; later calls answer the first copy's path.
    const std::string& KeepDamagedCopy();
    // SQLite's full integrity check: "ok" for a sound file.
    std::string IntegrityCheck() const;
    // Writes a copy of the store as it is now to `VerifiedCopyPath` (the online backup, then
    // the copy's own integrity check, then a rename over the old copy, so a failed attempt keeps
    // the previous copy). False, logged, when it cannot be made (a full disk).
    bool KeepVerifiedCopy();

    // a file removed or moved while open
    // True when the open file is no longer the one at `Path` (deleted, renamed or replaced):
    // writes would then go to a file nobody reads again.
    bool HasMoved() const;
    // Opens `Path` again with every value of the open file carried over (the online backup from
    // the old handle, which still reads the removed file). Throws SaveStoreError, keeping the old
    // handle, when the path cannot take the copy (the folder gone, a full disk).
    void Reopen();

    // A batch of saves committed as one transaction. Scopes nest: an inner scope joins the
    // outer one, and only the outermost `Commit` writes. A scope left without `Commit`
    // (an exception) rolls the whole batch back; an outer `Commit` after a failed inner
    // scope rolls back too and throws SaveStoreError.
    class Transaction {
    public:
        explicit Transaction(SaveStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        SaveStore& store;
        bool isDone = false;
    };

private:
    // One stored row as SQLite hands it back.
    struct StoredCell {
        std::string typeTag;
        int storageClass = 0; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_NULL...
        int64_t integer = 0;
        double real = 0.0;
        std::string text;
    };

    // Why a file did not open: damage (SQLite finds it corrupt or no database, or its integrity
    // check fails) or a resource that failed (permission, disk, I/O, lock).
    struct OpenFailure {
        bool isDamage = false;
        std::string reason;
    };
    bool TryOpen(OpenFailure& failure);
    bool TryRestoreVerifiedCopy();
    void PrepareStatements();
    void Close();
    void MoveAside(const std::string& reason);
    std::string FreshAsidePath() const;
    void Execute(const char* sql);
    sqlite3_stmt* Prepare(const char* sql);

    void WriteInteger(std::string_view key, SaveValueType type, int64_t value);
    void WriteReal(std::string_view key, double value);
    void WriteText(std::string_view key, SaveValueType type, const std::string& value);
    void Step(sqlite3_stmt* statement, std::string_view what, std::string_view key);
    void CheckWritable(std::string_view what, std::string_view key);
    std::optional<StoredCell> Read(std::string_view key) const;
    void LogUnreadable(std::string_view key, const SaveError& error);

    template <SaveValue T> static T Decode(std::string_view key, const StoredCell& cell);
    static void ExpectType(std::string_view key, const StoredCell& cell, SaveValueType requested);
    [[noreturn]] static void Damaged(std::string_view key, const std::string& reason);

    std::string path;
    std::string movedAsidePath;
    std::string damagedCopyPath;
    std::string restoredFromPath;
    sqlite3* database = nullptr;
    sqlite3_stmt* insertStatement = nullptr;
    sqlite3_stmt* selectStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    int transactionDepth = 0;
    bool isTransactionFailed = false;
};

template <SaveValue T> void SaveStore::Save(std::string_view key, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        WriteInteger(key, SaveValueType::Bool, value ? 1 : 0);
    } else if constexpr (std::same_as<T, int32_t> || SaveEnum<T>) {
        WriteInteger(key, SaveValueType::Int32, static_cast<int64_t>(value));
    } else if constexpr (std::same_as<T, int64_t>) {
        WriteInteger(key, SaveValueType::Int64, value);
    } else if constexpr (std::same_as<T, float>) {
        WriteReal(key, static_cast<double>(value));
    } else if constexpr (std::same_as<T, std::string>) {
        WriteText(key, SaveValueType::String, value);
    } else {
        WriteText(key, SaveValueType::Record, nlohmann::json(value).dump());
    }
}

template <SaveValue T> T SaveStore::Load(std::string_view key) const {
    std::optional<StoredCell> cell = Read(key);
    if (!cell) {
        throw SaveKeyNotFound(std::string(key));
    }
    return Decode<T>(key, *cell);
}

template <SaveValue T> T SaveStore::Load(std::string_view key, const T& defaultValue) const {
    std::optional<StoredCell> cell = Read(key);
    if (!cell) {
        return defaultValue;
    }
    return Decode<T>(key, *cell);
}

template <SaveValue T> T SaveStore::LoadRecovering(std::string_view key, const T& defaultValue) {
    try {
        return Load<T>(key, defaultValue);
    } catch (const SaveError& error) {
        LogUnreadable(key, error);
        return defaultValue;
    }
}

template <SaveValue T> T SaveStore::Decode(std::string_view key, const StoredCell& cell) {
    if constexpr (std::same_as<T, bool>) {
        ExpectType(key, cell, SaveValueType::Bool);
        if (cell.integer != 0 && cell.integer != 1) {
            Damaged(key, "a bool holds " + std::to_string(cell.integer));
        }
        return cell.integer == 1;
    } else if constexpr (std::same_as<T, int32_t> || SaveEnum<T>) {
        ExpectType(key, cell, SaveValueType::Int32);
        if (cell.integer < std::numeric_limits<int32_t>::min() ||
            cell.integer > std::numeric_limits<int32_t>::max()) {
            Damaged(key, "an int32 holds " + std::to_string(cell.integer));
        }
        return static_cast<T>(static_cast<int32_t>(cell.integer));
    } else if constexpr (std::same_as<T, int64_t>) {
        ExpectType(key, cell, SaveValueType::Int64);
        return cell.integer;
    } else if constexpr (std::same_as<T, float>) {
        ExpectType(key, cell, SaveValueType::Float);
        return static_cast<float>(cell.real);
    } else if constexpr (std::same_as<T, std::string>) {
        ExpectType(key, cell, SaveValueType::String);
        return cell.text;
    } else {
        ExpectType(key, cell, SaveValueType::Record);
        try {
            return ParseJson(cell.text, key).template get<T>();
        } catch (const std::exception& error) {
            // nlohmann's parse and type errors, and a record's own shape checks.
            Damaged(key, std::string("the record does not read: ") + error.what());
        }
    }
}

} // namespace engine
