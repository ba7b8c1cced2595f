/*
 * Damages the store file between two runs and checks what the next start loads and where the
 * damaged file goes. Progress is saved, a verified copy is kept or not, the game and its store are
 * closed, and the file is cut; the store opened by the next start then reports the restore and the
 * move.
 */
#include <filesystem>
#include <functional>

#include "tests/data/save/LocalDataFixture.h"

namespace game::testing_fixture {
namespace {

// The file's damage between two runs.
struct Damage {
    const char* name;
    std::function<void(const std::string& file)> apply;
};

// Integer division: a file of 8192 bytes keeps its first 4096.
void Truncate(const std::string& file) {
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

void Empty(const std::string& file) {
    std::filesystem::resize_file(file, 0);
}

TEST_F(LocalDataTest, ADamagedStoreIsReplacedByTheVerifiedCopyWithItsProgress) {
    for (const Damage& damage : {Damage{"truncated", Truncate}, Damage{"zero bytes", Empty}}) {
        SCOPED_TRACE(damage.name);
        // Wiping the folder keeps the first round's copy and moved-aside file out of the second.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        LocalData& first = Start();
        first.SaveGold(1234, false);
        first.SaveLevel(3);
        first.AddKillCount(77);
        ASSERT_TRUE(store->KeepVerifiedCopy()); // the boot keeps it after a clean start
        first.SaveGold(2000, false);            // later in the run: not in the copy
        localData.reset();
        store.reset();
        damage.apply(file);

        LocalData& restored = Start();
        EXPECT_EQ(store->RestoredFromPath(), engine::SaveStore::VerifiedCopyPath(file));
        EXPECT_FALSE(store->MovedAsidePath().empty()) << "the damaged file is kept";
        EXPECT_FALSE(restored.isNewUser);
        // 1234 was saved before the copy and 2000 after it, so the later amount is lost.
        EXPECT_EQ(restored.playerGold, 1234) << "the copy costs at most the last run";
        EXPECT_EQ(restored.currLevel, 3);
        EXPECT_EQ(restored.killCount, 77);
    }
}

TEST_F(LocalDataTest, AZeroByteStoreWithoutACopyIsDamageMovedAsideNotANewPlayersFile) {
    Start().SaveGold(50, false);
    localData.reset();
    store.reset();
    // No copy was kept in this run, so there is nothing to restore from.
    Empty(file);
    Start();
    EXPECT_TRUE(store->RestoredFromPath().empty());
    ASSERT_FALSE(store->MovedAsidePath().empty());
    EXPECT_EQ(std::filesystem::file_size(store->MovedAsidePath()), 0u) << "kept as found";
}

} // namespace
} // namespace game::testing_fixture
