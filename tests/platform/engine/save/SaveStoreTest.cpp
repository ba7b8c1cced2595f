/*
 * Checks the saved-value store against real database files in a scratch folder: round trips,
 * errors for missing, mistyped and damaged keys, recovery with defaults, files that cannot be
 * opened, and transactions. To reach states that the store would not write itself, the tests
 * insert rows through SQLite or put files in place before a store opens. Where a file is prepared
 * first, the store that made it lives only in a short scope, so the next one has to read from
 * disk.
 */
#include "platform/engine/save/SaveStore.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/engine/system/Clock.h"
#include "platform/engine/system/Log.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::SaveStore;
using engine::SaveValueType;
using testing_support::ScratchFolder;

// The numbers differ from the positions, so a value saved by position would show: Blue is 7 but
// stands at index 1.
enum class Tint : int32_t { Red = 1, Blue = 7 };

struct Badge {
    int32_t level = 0;
    std::vector<bool> marks;
    std::string title;
    bool operator==(const Badge&) const = default;
};

void to_json(nlohmann::json& json, const Badge& badge) {
    json = {{"level", badge.level}, {"marks", badge.marks}, {"title", badge.title}};
}
// `at` throws on a missing field and `get_to` on one of the wrong type, so a record that does not
// fit gives an error and is not passed on half filled.
void from_json(const nlohmann::json& json, Badge& badge) {
    json.at("level").get_to(badge.level);
    json.at("marks").get_to(badge.marks);
    json.at("title").get_to(badge.title);
}

// Writes a row behind the store's back, as a damaged or foreign file would hold it.
void WriteRawRow(const std::string& file, const std::string& key, const std::string& type,
                 const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // The value is pasted in as SQL, so the caller also picks how it is stored: 4294967296 is a
    // number, '12' in quotes is text. The table must be there already, so a store has to have
    // opened the file before.
    std::string statement = "INSERT OR REPLACE INTO save_values (key, type, value) VALUES ('" + key + "', '" +
                            type + "', " + sql + ")";
    ASSERT_EQ(sqlite3_exec(database, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

std::vector<std::filesystem::path> DamagedFiles(const ScratchFolder& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        std::string name = entry.path().filename().string();
        // SQLite may keep -wal and -shm files next to a database. They are left out, so a database
        // set aside counts once.
        if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(SaveStore, EveryValueTypeAndRecordShapeReadsBackAfterReopening) {
    ScratchFolder folder;
    const std::string file = folder.File("save.db");
    // Quotes and non-ASCII bytes in the title test the escaping, and the map below adds integer
    // keys and a badge with empty fields.
    const Badge badge{3, {true, false, true}, "Sharp \"shooter\" \xE2\x98\x85"};
    const std::map<int32_t, Badge> badges{{1, badge}, {12, Badge{}}};
    {
        SaveStore store(file);
        store.Save("bool-true", true);
        store.Save("bool-false", false);
        store.Save("int32-min", std::numeric_limits<int32_t>::min());
        store.Save("int32-max", std::numeric_limits<int32_t>::max());
        // Too large for 32 bits, so a value cut down on the way would show.
        store.Save("int64", int64_t{1'700'000'000'123});
        store.Save("float", 70.25f);
        store.Save("float-tiny", 1.0e-30f);
        store.Save("float-inf", std::numeric_limits<float>::infinity());
        store.Save("float-nan", std::numeric_limits<float>::quiet_NaN());
        store.Save("string", std::string("Player"));
        // A bare literal must be kept as a string, although a character pointer would also convert
        // to bool.
        store.Save("string-empty", "");
        store.Save("enum", Tint::Blue);
        // No enumerator has the value 42, but the fixed underlying type makes it a legal Tint, and
        // it must come back unchanged.
        store.Save("enum-unnamed", static_cast<Tint>(42));
        store.Save("record", badge);
        store.Save("dictionary", badges);
    }
    SaveStore store(file);
    EXPECT_TRUE(store.Load<bool>("bool-true"));
    EXPECT_FALSE(store.Load<bool>("bool-false"));
    EXPECT_EQ(store.Load<int32_t>("int32-min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store.Load<int32_t>("int32-max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store.Load<int64_t>("int64"), 1'700'000'000'123);
    EXPECT_EQ(store.Load<float>("float"), 70.25f);
    EXPECT_EQ(store.Load<float>("float-tiny"), 1.0e-30f);
    EXPECT_EQ(store.Load<float>("float-inf"), std::numeric_limits<float>::infinity());
    // NaN is not equal to itself, so an equality check would fail even on a correct value.
    EXPECT_TRUE(std::isnan(store.Load<float>("float-nan")));
    EXPECT_EQ(store.Load<std::string>("string"), "Player");
    EXPECT_EQ(store.Load<std::string>("string-empty"), "");
    EXPECT_EQ(store.Load<Tint>("enum"), Tint::Blue);
    EXPECT_EQ(static_cast<int32_t>(store.Load<Tint>("enum-unnamed")), 42);
    EXPECT_EQ(store.Load<int32_t>("enum"), 7) << "an enumeration is kept as its int32";
    EXPECT_EQ(store.Load<Badge>("record"), badge);
    EXPECT_EQ((store.Load<std::map<int32_t, Badge>>("dictionary")), badges);
    EXPECT_EQ(store.StoredType("record"), SaveValueType::Record);
    EXPECT_EQ(store.IntegrityCheck(), "ok");
}

TEST(SaveStore, MissingKeysGiveTheDefaultOrAnErrorAndDeleteRemovesAKey) {
    ScratchFolder folder;
    SaveStore store(folder.File("save.db"));
    EXPECT_FALSE(store.Exists("ZQ_PlayerGold"));
    EXPECT_EQ(store.Load<int32_t>("ZQ_PlayerGold", 5), 5);
    EXPECT_THROW(store.Load<int32_t>("ZQ_PlayerGold"), engine::SaveKeyNotFound);

    store.Save("ZQ_PlayerGold", 100);
    store.Save("ZQ_PlayerGold", 250);
    EXPECT_TRUE(store.Exists("ZQ_PlayerGold"));
    EXPECT_EQ(store.Load<int32_t>("ZQ_PlayerGold", 5), 250) << "a save replaces the value";

    store.Delete("ZQ_PlayerGold");
    // Deleting a key that was never saved is not an error. An exception here would fail the test.
    store.Delete("never-saved");
    EXPECT_FALSE(store.Exists("ZQ_PlayerGold"));
    EXPECT_EQ(store.Load<int32_t>("ZQ_PlayerGold", 5), 5);
}

TEST(SaveStore, ASaveUnderAnotherTypeReplacesTheTypeToo) {
    ScratchFolder folder;
    SaveStore store(folder.File("save.db"));
    store.Save("key", 3);
    store.Save("key", std::string("three"));
    EXPECT_EQ(store.Load<std::string>("key"), "three");
    // A key has one entry, so the earlier 3 is not kept beside the string for a load as int32 to
    // find.
    EXPECT_THROW(store.Load<int32_t>("key"), engine::SaveTypeMismatch);
}

TEST(SaveStore, ReadingAKeyAsAnotherTypeIsAnErrorNamingTheKeyAndBothTypes) {
    ScratchFolder folder;
    SaveStore store(folder.File("save.db"));
    // Several of these values would convert to the requested type without loss, such as the 1
    // saved as int64. The errors must therefore come from the type kept with the key and not from
    // the value.
    store.Save("b", true);
    store.Save("i", 1);
    store.Save("l", int64_t{1});
    store.Save("f", 1.0f);
    store.Save("s", "1");
    store.Save("r", Badge{});

    struct Row {
        const char* name;
        std::function<void()> load;
        const char* key;
        const char* stored;
        const char* requested;
    };
    // Some rows pass a default. It stands in for a missing key only, so a key of another type
    // throws all the same.
    const std::vector<Row> rows = {
        {"bool as int32", [&] { store.Load<int32_t>("b"); }, "b", "bool", "int32"},
        {"int32 as int64", [&] { store.Load<int64_t>("i"); }, "i", "int32", "int64"},
        {"int32 as bool", [&] { store.Load<bool>("i", false); }, "i", "int32", "bool"},
        {"int64 as int32", [&] { store.Load<int32_t>("l"); }, "l", "int64", "int32"},
        {"float as int32", [&] { store.Load<int32_t>("f", 0); }, "f", "float", "int32"},
        {"string as float", [&] { store.Load<float>("s"); }, "s", "string", "float"},
        {"record as string", [&] { store.Load<std::string>("r"); }, "r", "record", "string"},
        {"int32 as record", [&] { store.Load<Badge>("i"); }, "i", "int32", "record"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            row.load();
            ADD_FAILURE() << "no error";
        } catch (const engine::SaveTypeMismatch& error) {
            EXPECT_EQ(error.Key(), row.key);
            EXPECT_EQ(error.StoredType(), row.stored);
            EXPECT_EQ(error.RequestedType(), row.requested);
            EXPECT_EQ(std::string(error.what()), std::string("Saved key \"") + row.key + "\" holds a " +
                                                     row.stored + ", read as a " + row.requested);
        }
    }
}

TEST(SaveStore, DamagedValuesAreErrorsOnTheirOwnKeyOnly) {
    ScratchFolder folder;
    const std::string file = folder.File("save.db");
    { SaveStore(file).Save("good", 9); }
    // These rows fail in different ways. The first record is cut off, and the second is valid JSON
    // with text where a number belongs. 4294967296 is 2 to the power of 32, which would turn into
    // 0 if it were cut to 32 bits.
    WriteRawRow(file, "unparsable", "record", "'{\"level\": 3,'");
    WriteRawRow(file, "wrong-shape", "record", "'{\"level\": \"three\", \"marks\": [], \"title\": \"\"}'");
    WriteRawRow(file, "too-big", "int32", "4294967296");
    // Only 0 and 1 stand for a bool, so 2 is damage and not another way to write true.
    WriteRawRow(file, "bad-bool", "bool", "2");
    WriteRawRow(file, "text-in-int", "int32", "'12'");
    WriteRawRow(file, "unknown-tag", "decimal", "1");
    // The brackets match, so only the depth is wrong. A parser that calls itself for each level
    // could use up the stack on such a value, so the load has to stop at a depth limit.
    WriteRawRow(file, "too-deep", "record",
                "'" + std::string(100'000, '[') + std::string(100'000, ']') + "'");
    // 1e400 is well-formed JSON but lies beyond the range of a double.
    WriteRawRow(file, "huge-number", "record", "'{\"level\": 1e400, \"marks\": [], \"title\": \"\"}'");

    SaveStore store(file);
    EXPECT_TRUE(store.MovedAsidePath().empty()) << "single bad values do not move the file";
    EXPECT_THROW(store.Load<Badge>("unparsable"), engine::SaveValueDamaged);
    EXPECT_THROW(store.Load<Badge>("wrong-shape"), engine::SaveValueDamaged);
    EXPECT_THROW(store.Load<int32_t>("too-big"), engine::SaveValueDamaged);
    EXPECT_THROW(store.Load<bool>("bad-bool"), engine::SaveValueDamaged);
    EXPECT_THROW(store.Load<int32_t>("text-in-int"), engine::SaveValueDamaged);
    // The default does not help here either: the key exists, and its type is not one that the
    // store knows.
    EXPECT_THROW(store.Load<int32_t>("unknown-tag", 0), engine::SaveValueDamaged);
    EXPECT_THROW(store.Load<Badge>("huge-number"), engine::SaveValueDamaged);
    try {
        store.Load<std::vector<Badge>>("too-deep");
        ADD_FAILURE() << "a record nested 100,000 deep was read";
    } catch (const engine::SaveValueDamaged& error) {
        EXPECT_NE(std::string(error.what()).find("nested deeper than"), std::string::npos) << error.what();
    }
    EXPECT_EQ(store.Load<int32_t>("good"), 9);
}

TEST(SaveStore, RecoveringLoadsLogTheBadKeyKeepOneCopyAsideAndUseTheDefault) {
    ScratchFolder folder;
    const std::string file = folder.File("save.db");
    // The name of the copy set aside ends in the clock's seconds, so the clock is pinned to make
    // that name known in advance.
    engine::ScopedClock clock(1'700'000'000, 0);
    { SaveStore(file).Save("good", 9); }
    WriteRawRow(file, "unparsable", "record", "'{oops'");
    WriteRawRow(file, "mistyped", "string", "'x'");

    engine::LogCapture log;
    SaveStore store(file);
    // Load with a default still throws on a damaged or mistyped key. This form logs the problem
    // and returns the default, so the caller can go on.
    EXPECT_EQ(store.LoadRecovering<Badge>("unparsable", Badge{1, {}, "fresh"}), (Badge{1, {}, "fresh"}));
    EXPECT_EQ(store.LoadRecovering<int32_t>("mistyped", 4), 4);
    EXPECT_EQ(store.LoadRecovering<int32_t>("good", 4), 9);
    EXPECT_EQ(store.LoadRecovering<int32_t>("missing", 4), 4);

    EXPECT_TRUE(log.Contains("Saved key \"unparsable\" is damaged: the record does not read"));
    EXPECT_TRUE(log.Contains("Saved key \"mistyped\" holds a string, read as a int32; using the default"));
    ASSERT_EQ(DamagedFiles(folder).size(), 1u) << "one evidence copy for all bad keys";
    EXPECT_EQ(DamagedFiles(folder)[0].filename(), "save.db.damaged-1700000000");

    // Opening the copy as a store of its own shows that it is a whole database, with the bad key
    // and the good one in it.
    SaveStore evidence(DamagedFiles(folder)[0].string());
    EXPECT_THROW(evidence.Load<Badge>("unparsable"), engine::SaveValueDamaged)
        << "the copy keeps the bad value";
    EXPECT_EQ(evidence.Load<int32_t>("good"), 9);
}

TEST(SaveStore, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    ScratchFolder folder;
    const std::string file = folder.File("save.db");
    engine::ScopedClock clock(1'700'000'000, 0);
    // An SQLite file begins with a fixed header that this text lacks, so opening fails because of
    // the content and not for want of a resource.
    const std::string garbage = "this is no database, only words that were once a saved game............";
    { std::ofstream(file, std::ios::binary) << garbage; }
    { std::ofstream(file + ".damaged-1700000000", std::ios::binary) << "an older piece of evidence"; }

    engine::LogCapture log;
    SaveStore store(file);
    // The pinned clock leads to the name ending in 1700000000, which the file written above
    // already has, so a -2 is added.
    EXPECT_EQ(store.MovedAsidePath(), file + ".damaged-1700000000-2") << "never over an existing file";
    EXPECT_FALSE(store.Exists("ZQ_CurrentLevel"));
    store.Save("ZQ_CurrentLevel", 1);
    EXPECT_EQ(store.Load<int32_t>("ZQ_CurrentLevel"), 1);
    EXPECT_TRUE(log.Contains("is unreadable"));
    EXPECT_TRUE(log.Contains("moved aside to \"" + store.MovedAsidePath() + "\""));

    std::ifstream moved(store.MovedAsidePath(), std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(moved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, garbage) << "the damaged file is kept as it was";
}

TEST(SaveStore, AFileThatCannotBeOpenedForWantOfAResourceStaysInPlaceForTheNextStart) {
    ScratchFolder folder;
    const std::string file = folder.File("save.db");
    { SaveStore(file).Save("ZQ_CurrentLevel", 7); }
    // The log file cannot be made (as with a full disk or a denied permission), root or not.
    std::filesystem::create_directory(file + "-wal");
    try {
        SaveStore store(file);
        ADD_FAILURE() << "the store opened";
    } catch (const engine::SaveStoreError& error) {
        EXPECT_NE(std::string(error.what()).find("cannot be opened (left in place)"), std::string::npos)
            << error.what();
    }
    // The database itself is sound, so it must not be set aside. Once the obstacle is gone, the
    // same file opens and still holds the 7.
    EXPECT_TRUE(DamagedFiles(folder).empty());
    std::filesystem::remove(file + "-wal");
    EXPECT_EQ(SaveStore(file).Load<int32_t>("ZQ_CurrentLevel"), 7);
}

TEST(SaveStore, AStoreThatCannotBeCreatedAtAllIsAClearError) {
    ScratchFolder folder;
    // The store creates its file but not the folder above it.
    EXPECT_THROW(SaveStore(folder.File("no-such-folder/save.db")), engine::SaveStoreError);
}

TEST(SaveStore, ABatchIsCommittedWholeOrNotAtAll) {
    ScratchFolder folder;
    SaveStore store(folder.File("save.db"));
    store.Save("a", 0);
    {
        SaveStore::Transaction batch(store);
        store.Save("a", 1);
        {
            // A scope may be opened inside another on the same store. Both have to be committed
            // for the values to stay, as the two cases further down show.
            SaveStore::Transaction inner(store);
            store.Save("b", 2);
            inner.Commit();
        }
        batch.Commit();
    }
    EXPECT_EQ(store.Load<int32_t>("a"), 1);
    EXPECT_EQ(store.Load<int32_t>("b"), 2);

    try {
        // The exception passes this scope before any Commit, so unwinding takes back both saves:
        // `a` goes from 10 to 1 and `b` from 20 to 2. That is over before the catch is entered, so
        // the loads after it see the old values.
        SaveStore::Transaction batch(store);
        store.Save("a", 10);
        store.Save("b", 20);
        throw std::runtime_error("interrupted");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store.Load<int32_t>("a"), 1) << "a batch left by an exception rolls back";
    EXPECT_EQ(store.Load<int32_t>("b"), 2);

    // This scope is deliberately not closed before the store is used again. The failed Commit
    // itself must end the transaction, or the save of 5 below would still belong to the spoilt
    // batch.
    SaveStore::Transaction batch(store);
    store.Save("a", 100);
    { SaveStore::Transaction failedInner(store); }
    // The inner scope ended without a Commit, so the outer one can no longer be committed, and `a`
    // goes back from 100 to 1.
    EXPECT_THROW(batch.Commit(), engine::SaveStoreError);
    EXPECT_EQ(store.Load<int32_t>("a"), 1) << "a failed inner scope spoils the whole batch";
    store.Save("a", 5);
    EXPECT_EQ(store.Load<int32_t>("a"), 5) << "the store is usable after the failed batch";
}

} // namespace
