/*
 * Keeps typed values under string keys in one SQLite table and recovers the file when it opens
 * damaged. The constructor opens and checks it; damage sends it aside for the verified copy or an
 * empty store, while other failures throw and leave it in place. Writes bind a shared prepared
 * statement and run through Step, which refuses them once the file has moved or the batch has
 * failed. Reads go through Read, and ExpectType holds the row's tag and storage class against the
 * type asked for. Transactions nest by a depth counter, and only the outermost touches SQLite.
 */
#include "platform/engine/save/SaveStore.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <sqlite3.h>

#include "platform/engine/system/Clock.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace {

// The store's messages must be seen even when the game switches the engine channel off.
constexpr std::string_view kLogChannel = "save";

// A name's position is the numeric value of its SaveValueType, since ParseTypeName casts the index
// back. The names are written into the rows, so changing one makes rows saved under the old name
// read as damaged.
constexpr std::array<std::string_view, 6> kTypeNames = {"bool",  "int32",  "int64",
                                                        "float", "string", "record"};

// The storage class SQLite keeps for each tag (floats also as NULL: SQLite stores NaN so).
int StorageClassOf(SaveValueType type) {
    switch (type) {
    case SaveValueType::Bool:
    case SaveValueType::Int32:
    case SaveValueType::Int64:
        return SQLITE_INTEGER;
    case SaveValueType::Float:
        return SQLITE_FLOAT;
    case SaveValueType::String:
    case SaveValueType::Record:
        return SQLITE_TEXT;
    }
    return SQLITE_NULL;
}

std::optional<SaveValueType> ParseTypeName(std::string_view name) {
    for (size_t index = 0; index < kTypeNames.size(); ++index) {
        if (kTypeNames[index] == name) {
            return static_cast<SaveValueType>(index);
        }
    }
    return std::nullopt;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Copies the database `from` into a new file at `toPath` with the online backup, which takes a
// consistent picture (the WAL's commits included). An SQLite result code.
int CopyDatabase(sqlite3* from, const std::string& toPath) {
    sqlite3* copy = nullptr;
    int code = sqlite3_open_v2(toPath.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) {
        // A failed init leaves its error in the destination handle, so a null backup takes its
        // code from there. A step of -1 copies all pages in one call and ends with SQLITE_DONE.
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", from, "main");
        code = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy);
        const int finish = sqlite3_backup_finish(backup);
        // SQLITE_DONE gives way to the result of finish; a step that failed, say with SQLITE_BUSY,
        // keeps its own code.
        code = code == SQLITE_DONE ? finish : code;
    }
    if (code == SQLITE_OK) {
        // The copy takes the source's WAL mark; a copy on its own is one file, with no log beside it.
        code = sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    // A failed open can still leave a handle to free; closing null does nothing.
    sqlite3_close_v2(copy);
    return code;
}

// Empty when the file at `file` is a sound store (it opens read-only, passes the integrity
// check and holds the value table); otherwise why not.
std::string CheckCopy(const std::string& file) {
    sqlite3* copy = nullptr;
    std::string failure;
    if (sqlite3_open_v2(file.c_str(), &copy, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        failure = copy ? sqlite3_errmsg(copy) : "out of memory";
    } else {
        sqlite3_stmt* statement = nullptr;
        // A sound file gives one row with "ok" in its first column. The count is never read, but
        // without the table the statement cannot be prepared, and so the copy is rejected.
        const char* sql = "SELECT (SELECT group_concat(integrity_check, '; ') FROM pragma_integrity_check), "
                          "(SELECT count(*) FROM save_values)";
        if (sqlite3_prepare_v2(copy, sql, -1, &statement, nullptr) != SQLITE_OK ||
            sqlite3_step(statement) != SQLITE_ROW) {
            failure = sqlite3_errmsg(copy);
        } else {
            const unsigned char* check = sqlite3_column_text(statement, 0);
            const std::string result = check ? reinterpret_cast<const char*>(check) : "";
            failure = result == "ok" ? "" : "integrity check failed: " + result;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(copy);
    return failure;
}

bool IsEmptyFile(const std::string& file) {
    std::error_code error;
    // A missing file or a folder fails the first test and counts as not empty. The error is tested
    // last because file_size sets it too.
    return std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0 &&
           !error;
}

void RemoveQuietly(const std::string& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

} // namespace

// The view covers a string literal and so ends in a zero byte, which the writers rely on when they
// bind it with length -1.
std::string_view SaveValueTypeName(SaveValueType type) {
    auto index = static_cast<size_t>(type);
    return index < kTypeNames.size() ? kTypeNames[index] : std::string_view("unknown");
}

SaveKeyNotFound::SaveKeyNotFound(const std::string& key)
    : SaveValueError(key, "Saved key " + Quoted(key) + " holds no value") {}

// The base is built first, so the message still reads both parameters before they are moved into
// the members of the same names.
SaveTypeMismatch::SaveTypeMismatch(const std::string& key, std::string storedType, std::string requestedType)
    : SaveValueError(key,
                     "Saved key " + Quoted(key) + " holds a " + storedType + ", read as a " + requestedType),
      storedType(std::move(storedType)), requestedType(std::move(requestedType)) {}

SaveValueDamaged::SaveValueDamaged(const std::string& key, const std::string& reason)
    : SaveValueError(key, "Saved key " + Quoted(key) + " is damaged: " + reason) {}

// Either ends with an open store or throws. A missing file is created by the first TryOpen,
// without a look at the verified copy; a file of 0 bytes skips that open and takes the path of a
// damaged one.
SaveStore::SaveStore(std::string path) : path(std::move(path)) {
    OpenFailure failure;
    // SQLite takes an empty file for a new database; a store that was written once never is.
    const bool isEmpty = IsEmptyFile(this->path);
    if (!isEmpty && TryOpen(failure)) {
        return;
    }
    // A constructor that throws runs no destructor, so the handle of the failed open must go here.
    // It also has to be gone before the file is renamed and `database` is opened again.
    Close();
    if (isEmpty) {
        failure = {true, "the file is empty (0 bytes)"};
    }
    std::error_code ignored;
    if (!std::filesystem::exists(this->path, ignored)) {
        throw SaveStoreError("Save store " + Quoted(this->path) + " cannot be created: " + failure.reason);
    }
    if (!failure.isDamage) {
        // Permission, a full disk, an I/O error, a lock: the file may be sound, so it stays for
        // the next start to find.
        throw SaveStoreError("Save store " + Quoted(this->path) +
                             " cannot be opened (left in place): " + failure.reason);
    }
    MoveAside(failure.reason);
    // True means that the store is already open on the restored file.
    if (TryRestoreVerifiedCopy()) {
        return;
    }
    Log::Write(LogLevel::Error, kLogChannel,
               "Save store " + Quoted(this->path) +
                   " has no verified copy to restore; starting from an empty store");
    if (!TryOpen(failure)) {
        Close();
        throw SaveStoreError("Save store " + Quoted(this->path) + " cannot be created: " + failure.reason);
    }
}

SaveStore::~SaveStore() {
    Close();
}

// Expects a closed store, because the open overwrites `database`. After false, the handle and any
// statements already prepared are still there, and the caller has to Close.
bool SaveStore::TryOpen(OpenFailure& failure) {
    auto fail = [&failure](int code, std::string reason) {
        // An extended code carries its primary code in the low byte: SQLITE_CORRUPT_INDEX is 779,
        // and 779 & 0xff is 11, SQLITE_CORRUPT.
        const int primary = code & 0xff;
        failure.isDamage = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
        failure.reason = std::move(reason);
        return false;
    };
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        return database ? fail(sqlite3_extended_errcode(database), sqlite3_errmsg(database))
                        : fail(SQLITE_NOMEM, "out of memory");
    }
    // Another process never shares the file; a busy lock means a stale one, so wait a little.
    sqlite3_busy_timeout(database, 2000);
    // Opening does not read the file yet, so one that is no database first fails here, with
    // SQLITE_NOTADB. FULL makes each commit sync the log before it returns.
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        if (sqlite3_exec(database, pragma, nullptr, nullptr, nullptr) != SQLITE_OK) {
            return fail(sqlite3_extended_errcode(database),
                        std::string(pragma) + ": " + sqlite3_errmsg(database));
        }
    }
    std::string check = IntegrityCheck();
    if (check != "ok") {
        // A check that ran and found faults is damage; one stopped by the disk or a lock is not.
        const int code = sqlite3_extended_errcode(database);
        // Faults come back as rows, so a check that ran to its end leaves no error code and is
        // reported as SQLITE_CORRUPT. An SQLITE_IOERR keeps its code, and the constructor then
        // leaves the file where it is.
        const bool stopped = code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW &&
                             (code & 0xff) != SQLITE_CORRUPT && (code & 0xff) != SQLITE_NOTADB;
        return fail(stopped ? code : SQLITE_CORRUPT, "integrity check failed: " + check);
    }
    try {
        PrepareStatements();
    } catch (const SaveStoreError& error) {
        return fail(sqlite3_extended_errcode(database), error.what());
    }
    return true;
}

void SaveStore::PrepareStatements() {
    // The table must exist before the statements below can be prepared. `value` has no declared
    // type, so SQLite converts nothing: the text "12" stays TEXT, and ExpectType can rely on the
    // storage class.
    Execute("CREATE TABLE IF NOT EXISTS save_values ("
            "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID");
    // Saving a key again replaces tag and value together, so a key may change its type.
    insertStatement = Prepare("INSERT OR REPLACE INTO save_values (key, type, value) VALUES (?1, ?2, ?3)");
    selectStatement = Prepare("SELECT type, value FROM save_values WHERE key = ?1");
    deleteStatement = Prepare("DELETE FROM save_values WHERE key = ?1");
}

// The damaged file is already aside: the verified copy takes its place when it is sound.
bool SaveStore::TryRestoreVerifiedCopy() {
    const std::string copy = VerifiedCopyPath(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(copy, error)) {
        return false;
    }
    std::string failure = CheckCopy(copy);
    if (failure.empty()) {
        // The verified copy is copied, not moved, so it is still there for a later restore.
        std::filesystem::copy_file(copy, path, std::filesystem::copy_options::overwrite_existing, error);
        failure = error ? error.message() : "";
    }
    OpenFailure openFailure;
    // TryOpen repeats the integrity check, this time on the file just written.
    if (failure.empty() && !TryOpen(openFailure)) {
        failure = openFailure.reason;
    }
    if (!failure.empty()) {
        Close();
        // A partly written or unusable file must not stay, since the constructor next opens this
        // path as an empty store.
        RemoveQuietly(path);
        Log::Write(LogLevel::Error, kLogChannel,
                   "Save store " + Quoted(path) + ": the verified copy " + Quoted(copy) +
                       " cannot replace it (" + failure + ")");
        return false;
    }
    restoredFromPath = copy;
    Log::Write(LogLevel::Warning, kLogChannel,
               "Save store " + Quoted(path) + " restored from its verified copy " + Quoted(copy));
    return true;
}

// Builds the new copy under a name of its own and renames it over the old one only after CheckCopy
// has passed it, so a failure at any step leaves the previous copy as it was. Failures are logged
// and returned, not thrown.
bool SaveStore::KeepVerifiedCopy() {
    const std::string copy = VerifiedCopyPath(path);
    const std::string fresh = copy + ".new";
    RemoveQuietly(fresh);
    const int code = CopyDatabase(database, fresh);
    std::string failure = code == SQLITE_OK ? CheckCopy(fresh) : sqlite3_errstr(code);
    if (failure.empty()) {
        std::error_code error;
        std::filesystem::rename(fresh, copy, error);
        failure = error ? error.message() : "";
    }
    if (!failure.empty()) {
        RemoveQuietly(fresh);
        RemoveQuietly(fresh + "-journal");
        Log::Write(LogLevel::Error, kLogChannel,
                   "Save store " + Quoted(path) + ": cannot keep a verified copy in " + Quoted(copy) + " (" +
                       failure + "); the previous copy stays");
        return false;
    }
    return true;
}

// An open file can be unlinked or renamed and still take writes, which would then not be found at
// `path`. A file system layer that cannot answer counts as not moved.
bool SaveStore::HasMoved() const {
    int moved = 0;
    return sqlite3_file_control(database, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

// Writes the content of the still open database back to `path`, whatever lies there now, and opens
// it from there. Until the rename has succeeded the old connection stays in use, so a failed copy
// leaves the store open.
void SaveStore::Reopen() {
    if (transactionDepth > 0) {
        throw SaveStoreError("Save store " + Quoted(path) + " cannot be opened again inside a batch");
    }
    const std::string fresh = path + ".reopen";
    RemoveQuietly(fresh);
    const int code = CopyDatabase(database, fresh);
    std::error_code error;
    if (code == SQLITE_OK) {
        // The companions of whatever now lies at the path do not belong to the copy.
        RemoveQuietly(path + "-wal");
        RemoveQuietly(path + "-shm");
        std::filesystem::rename(fresh, path, error);
    }
    if (code != SQLITE_OK || error) {
        RemoveQuietly(fresh);
        RemoveQuietly(fresh + "-journal");
        throw SaveStoreError("Save store " + Quoted(path) + " cannot be written again there: " +
                             (code != SQLITE_OK ? sqlite3_errstr(code) : error.message()));
    }
    // The old connection still refers to the former file; it has served as the source of the copy
    // and must be closed before TryOpen sets `database`.
    Close();
    OpenFailure failure;
    if (!TryOpen(failure)) {
        Close();
        throw SaveStoreError("Save store " + Quoted(path) + " cannot be opened again: " + failure.reason);
    }
}

// May run at any point and more than once: finalizing null does nothing, and the pointers are
// reset. The statements go first, as they belong to the connection.
void SaveStore::Close() {
    for (sqlite3_stmt** statement : {&insertStatement, &selectStatement, &deleteStatement}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (database) {
        sqlite3_close_v2(database);
        database = nullptr;
    }
}

// Names carry whole seconds, so two in one second need a serial: with "a.damaged-1700000000"
// taken, the next is "a.damaged-1700000000-2", then "-3".
std::string SaveStore::FreshAsidePath() const {
    std::string base = path + ".damaged-" + std::to_string(Clock::UnixMilliseconds() / 1000);
    std::string candidate = base;
    for (int serial = 2; std::filesystem::exists(candidate); ++serial) {
        candidate = base + "-" + std::to_string(serial);
    }
    return candidate;
}

void SaveStore::MoveAside(const std::string& reason) {
    movedAsidePath = FreshAsidePath();
    std::error_code failure;
    std::filesystem::rename(path, movedAsidePath, failure);
    if (failure) {
        throw SaveStoreError("Save store " + Quoted(path) + " is unreadable (" + reason +
                             ") and cannot be moved aside: " + failure.message());
    }
    // The log and index of the damaged file belong to it, not to the fresh store.
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (std::filesystem::exists(path + companion, ignored)) {
            // SQLite finds a log by the database's name plus the suffix, so the moved files still
            // fit together under the new name. A companion that cannot be moved does not stop the
            // recovery.
            std::filesystem::rename(path + companion, movedAsidePath + companion, ignored);
        }
    }
    Log::Write(LogLevel::Error, kLogChannel,
               "Save store " + Quoted(path) + " is unreadable (" + reason + "); moved aside to " +
                   Quoted(movedAsidePath));
}

void SaveStore::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(database, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // The message is SQLite's memory: it is copied into `text` and freed before the throw.
        std::string text = message ? message : sqlite3_errmsg(database);
        sqlite3_free(message);
        throw SaveStoreError("Save store " + Quoted(path) + ": " + sql + " failed: " + text);
    }
}

// The caller owns the statement; those kept in the fields are finalized by Close. PERSISTENT tells
// SQLite that it will be held for long.
sqlite3_stmt* SaveStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        throw SaveStoreError("Save store " + Quoted(path) + ": cannot prepare " + sql + ": " +
                             sqlite3_errmsg(database));
    }
    return statement;
}

std::string SaveStore::IntegrityCheck() const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK) {
        return sqlite3_errmsg(database);
    }
    std::string result;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* line = sqlite3_column_text(statement, 0);
        result += result.empty() ? "" : "; ";
        result += line ? reinterpret_cast<const char*>(line) : "";
    }
    // A check that broke off returns the error instead of the rows so far, so a partial result
    // cannot pass for "ok".
    if (code != SQLITE_DONE) {
        result = sqlite3_errmsg(database);
    }
    sqlite3_finalize(statement);
    return result;
}

void SaveStore::CheckWritable(std::string_view what, std::string_view key) {
    const std::string subject =
        key.empty() ? std::string(what) : std::string(what) + " of key " + Quoted(key);
    // The flag can stay set after its batch has ended, so it counts only while a batch is open;
    // the next outermost Transaction clears it.
    if (transactionDepth > 0 && isTransactionFailed) {
        throw SaveStoreError("Save store " + Quoted(path) + ": " + subject +
                             " not tried: an earlier write of the batch failed");
    }
    // Inside a batch the check ran when the batch began.
    if (transactionDepth == 0 && HasMoved()) {
        throw SaveStoreError("Save store " + Quoted(path) + ": " + subject +
                             " failed: the file was removed or moved while the game ran");
    }
}

// Runs a bound insert or delete. The text was bound as SQLITE_STATIC, without a copy, so the
// caller's key and value must live until this returns.
void SaveStore::Step(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    CheckWritable(what, key);
    int code = sqlite3_step(statement);
    // Reset comes before the error check so that the shared statement is ready for the next write
    // even after a failure; SQLite still reports the step's error afterwards.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE) {
        // SQLite may have rolled the batch back already: nothing more of it may run.
        if (transactionDepth > 0) {
            isTransactionFailed = true;
        }
        throw SaveStoreError("Save store " + Quoted(path) + ": " + std::string(what) + " of key " +
                             Quoted(key) + " failed: " + sqlite3_errmsg(database));
    }
}

// Serves each type kept as INTEGER; only the tag tells a stored bool 1 from an int32 1.
void SaveStore::WriteInteger(std::string_view key, SaveValueType type, int64_t value) {
    sqlite3_bind_text(insertStatement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(insertStatement, 2, SaveValueTypeName(type).data(), -1, SQLITE_STATIC);
    sqlite3_bind_int64(insertStatement, 3, value);
    Step(insertStatement, "save", key);
}

void SaveStore::WriteReal(std::string_view key, double value) {
    sqlite3_bind_text(insertStatement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(insertStatement, 2, SaveValueTypeName(SaveValueType::Float).data(), -1, SQLITE_STATIC);
    // SQLite stores a NaN as NULL; Read turns it back into NaN.
    sqlite3_bind_double(insertStatement, 3, value);
    Step(insertStatement, "save", key);
}

void SaveStore::WriteText(std::string_view key, SaveValueType type, const std::string& value) {
    sqlite3_bind_text(insertStatement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(insertStatement, 2, SaveValueTypeName(type).data(), -1, SQLITE_STATIC);
    // Bound by length, so zero bytes inside the text are kept, and an empty string is stored as
    // empty text, not as NULL.
    sqlite3_bind_text(insertStatement, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    Step(insertStatement, "save", key);
}

// Fetches the row in every representation and leaves the judgement to ExpectType. No value means
// that the key has no row; a failed read throws.
std::optional<SaveStore::StoredCell> SaveStore::Read(std::string_view key) const {
    sqlite3_bind_text(selectStatement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int code = sqlite3_step(selectStatement);
    std::optional<StoredCell> cell;
    if (code == SQLITE_ROW) {
        cell.emplace();
        const unsigned char* tag = sqlite3_column_text(selectStatement, 0);
        cell->typeTag = tag ? reinterpret_cast<const char*>(tag) : "";
        // The storage class must be asked for first, because the typed reads below may convert the
        // value and SQLite leaves the type undefined after that.
        cell->storageClass = sqlite3_column_type(selectStatement, 1);
        cell->integer = sqlite3_column_int64(selectStatement, 1);
        cell->real =
            cell->storageClass == SQLITE_NULL ? std::nan("") : sqlite3_column_double(selectStatement, 1);
        const unsigned char* text = sqlite3_column_text(selectStatement, 1);
        // The length is read after the text, so it counts the bytes of the text form.
        int length = sqlite3_column_bytes(selectStatement, 1);
        cell->text.assign(text ? reinterpret_cast<const char*>(text) : "", static_cast<size_t>(length));
    }
    std::string error = code == SQLITE_ROW || code == SQLITE_DONE ? "" : sqlite3_errmsg(database);
    // Ends the read before any throw; a statement left on its row would keep its read transaction
    // open.
    sqlite3_reset(selectStatement);
    sqlite3_clear_bindings(selectStatement);
    if (!error.empty()) {
        throw SaveStoreError("Save store " + Quoted(path) + ": load of key " + Quoted(key) +
                             " failed: " + error);
    }
    return cell;
}

// Checks the tag before the storage class, so an "int32" row read as a float is a SaveTypeMismatch
// and is not converted, while an "int32" row that holds TEXT is damaged.
void SaveStore::ExpectType(std::string_view key, const StoredCell& cell, SaveValueType requested) {
    std::optional<SaveValueType> stored = ParseTypeName(cell.typeTag);
    if (!stored) {
        Damaged(key, "unknown type tag " + Quoted(cell.typeTag));
    }
    if (*stored != requested) {
        throw SaveTypeMismatch(std::string(key), std::string(SaveValueTypeName(*stored)),
                               std::string(SaveValueTypeName(requested)));
    }
    // NULL is accepted only for a float, where it stands for NaN.
    bool isNaN = requested == SaveValueType::Float && cell.storageClass == SQLITE_NULL;
    if (cell.storageClass != StorageClassOf(requested) && !isNaN) {
        Damaged(key, "a " + cell.typeTag + " is stored in SQLite storage class " +
                         std::to_string(cell.storageClass));
    }
}

void SaveStore::Damaged(std::string_view key, const std::string& reason) {
    throw SaveValueDamaged(std::string(key), reason);
}

// True for a damaged value as well, since neither the tag nor the value is checked.
bool SaveStore::Exists(std::string_view key) const {
    return Read(key).has_value();
}

std::optional<SaveValueType> SaveStore::StoredType(std::string_view key) const {
    std::optional<StoredCell> cell = Read(key);
    // An empty result can mean a key without a row or a row with an unknown tag.
    return cell ? ParseTypeName(cell->typeTag) : std::nullopt;
}

void SaveStore::Delete(std::string_view key) {
    sqlite3_bind_text(deleteStatement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // Deleting a key that has no row also ends in SQLITE_DONE, so it is no error.
    Step(deleteStatement, "delete", key);
}

const std::string& SaveStore::KeepDamagedCopy() {
    // One copy serves the life of the store: later unreadable keys are logged with the path of the
    // first one.
    if (!damagedCopyPath.empty()) {
        return damagedCopyPath;
    }
    std::string copyPath = FreshAsidePath();
    const int code = CopyDatabase(database, copyPath);
    if (code != SQLITE_OK) {
        Log::Write(LogLevel::Error, kLogChannel,
                   "Save store " + Quoted(path) + ": cannot copy it aside to " + Quoted(copyPath) + ": " +
                       sqlite3_errstr(code));
        // The path is still empty here, which tells LogUnreadable to name no copy and lets the
        // next call try again.
        return damagedCopyPath;
    }
    damagedCopyPath = copyPath;
    return damagedCopyPath;
}

void SaveStore::LogUnreadable(std::string_view key, const SaveError& error) {
    const std::string& copy = KeepDamagedCopy();
    Log::Write(LogLevel::Error, kLogChannel,
               "Save store " + Quoted(path) + ": " + error.what() + "; using the default for key " +
                   Quoted(key) +
                   (copy.empty() ? std::string() : ", the store as found is kept in " + Quoted(copy)));
}

SaveStore::Transaction::Transaction(SaveStore& store) : store(store) {
    if (store.transactionDepth == 0) {
        // Both calls can throw, and they come before the depth is raised, so a batch that could
        // not begin leaves the counter at 0. IMMEDIATE takes the write lock now, not at the first
        // write.
        store.CheckWritable("a batch", "");
        store.Execute("BEGIN IMMEDIATE");
        store.isTransactionFailed = false;
    }
    ++store.transactionDepth;
}

SaveStore::Transaction::~Transaction() {
    if (isDone) {
        return;
    }
    // Leaving without Commit fails the whole batch, not just this level. With an inner one dropped
    // at depth 2, the depth falls to 1, further writes are refused, and the outer Commit rolls
    // back and throws.
    store.isTransactionFailed = true;
    if (--store.transactionDepth == 0) {
        char* ignored = nullptr;
        sqlite3_exec(store.database, "ROLLBACK", nullptr, nullptr, &ignored);
        sqlite3_free(ignored);
    }
}

void SaveStore::Transaction::Commit() {
    if (isDone) {
        return;
    }
    // Set before anything can throw, so that the destructor does not lower the depth a second
    // time.
    isDone = true;
    // An inner Commit saves nothing by itself; its writes last only if the outermost one commits.
    if (--store.transactionDepth > 0) {
        return;
    }
    if (store.isTransactionFailed) {
        store.Execute("ROLLBACK");
        throw SaveStoreError("Save store " + Quoted(store.path) +
                             ": a batch failed part way; nothing of it was saved");
    }
    try {
        store.Execute("COMMIT");
    } catch (const SaveStoreError&) {
        char* ignored = nullptr;
        // A COMMIT that failed, for instance on a busy file, can leave the transaction open, and
        // the next BEGIN would then fail. The rollback's own error is dropped, and the caller gets
        // that of the COMMIT.
        sqlite3_exec(store.database, "ROLLBACK", nullptr, nullptr, &ignored);
        sqlite3_free(ignored);
        throw;
    }
}

} // namespace engine
