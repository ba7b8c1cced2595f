/*
 * Makes saves fail by filling the disk, or removes the store file, and checks that memory keeps
 * the progress until a later save writes it whole. `StartTold` starts the game and records its
 * notices, while `OnDisk` and `Disk()` read the file separately, so each test can compare memory
 * with what was really written.
 */
#include <filesystem>

#include "data/save/CompatibleData.h"
#include "platform/engine/system/Log.h"
#include "tests/data/save/LocalDataFixture.h"
#include "tests/support/FullDisk.h"

namespace game::testing_fixture {
namespace {

// The saved game over a disk that fills up and frees again; the notices shown are recorded.
class SaveFailureTest : public LocalDataTest {
protected:
    LocalData& StartTold() {
        LocalData& data = Start();
        // Set after `Start()`, so a notice given during the start itself is not recorded.
        data.SetSaveNotice([this](const std::string& message) { notices.push_back(message); });
        return data;
    }
    // Callers pass -1 as the fallback to tell a missing key from a stored 0.
    int32_t OnDisk(std::string_view key, int32_t fallback) { return Disk().Load<int32_t>(key, fallback); }

    testing_support::FullDisk device;
    std::vector<std::string> notices;
};

TEST_F(SaveFailureTest, ASettlementOnAFullDiskStaysInMemoryAndIsWrittenWholeWhenRoomReturns) {
    LocalData& data = StartTold();
    engine::LogCapture log;
    device.Fill();
    // Level, gold and kills form one batch: either all three reach the file or none does.
    EXPECT_NO_THROW(data.SaveInOneBatch([&data] {
        data.SaveLevel(3);
        data.SaveGold(1234, false);
        data.AddKillCount(77);
    }));
    EXPECT_TRUE(data.IsSaveOwed());
    EXPECT_EQ(data.playerGold, 1234) << "memory keeps the settlement";
    data.SaveMusicVolume(0.25f); // the next save point, still full
    EXPECT_EQ(notices, (std::vector<std::string>{SaveGuard::CannotSaveMessage})) << "told once";
    EXPECT_TRUE(log.Contains("progress cannot be saved ("));
    // 1, 0 and 0 are the values the first start wrote.
    EXPECT_EQ(OnDisk(LocalData::ZQ_CurrentLevel, -1), 1) << "no half settlement on disk";
    EXPECT_EQ(OnDisk(LocalData::ZQ_PlayerGold, -1), 0);
    EXPECT_EQ(OnDisk(LocalData::ZQ_KillCount, -1), 0);

    device.Free();
    // Saving an unrelated setting also writes the owed batch and the music volume that failed
    // before it.
    data.SaveAutoFire(true); // any later save point writes everything
    EXPECT_FALSE(data.IsSaveOwed());
    EXPECT_EQ(notices.back(), SaveGuard::SavedAgainMessage);
    EXPECT_EQ(OnDisk(LocalData::ZQ_CurrentLevel, -1), 3);
    EXPECT_EQ(OnDisk(LocalData::ZQ_PlayerGold, -1), 1234);
    EXPECT_EQ(OnDisk(LocalData::ZQ_KillCount, -1), 77);
    EXPECT_EQ(Disk().Load<float>(LocalData::ZQ_MusicVolume), 0.25f);
    EXPECT_TRUE(Disk().Load<bool>(LocalData::ZQ_AutoFire));
}

TEST_F(SaveFailureTest, TheShutdownHooksOnAFullDiskThrowNothingAndTheNextStartHasTheStateBefore) {
    LocalData& data = StartTold();
    data.SaveGold(100, false);
    // This gold is deferred: `FlushDeferred` tries to write it and fails, so the next start reads
    // 100 and not 150.
    data.SaveGoldBackScene(50, true); // gathered in a battle
    device.Fill();
    EXPECT_NO_THROW(data.FlushDeferred());
    EXPECT_NO_THROW(data.SaveLastCloseAppTime());
    EXPECT_TRUE(data.saveGoldAble) << "still owed to the next hook";
    device.Free();
    EXPECT_EQ(Start().playerGold, 100);
}

TEST_F(SaveFailureTest, AnotherOwnersKeyAndTheGrantItGuardsAreWrittenTogetherWhenRoomReturns) {
    LocalData& data = StartTold();
    data.SaveLevel(2);
    device.Fill();
    // The grant changes memory, but neither it nor the key that marks it as given reaches the full
    // disk. If one were written without the other, the grant could be lost or repeated.
    CompatibleData::Check(data);
    const int32_t granted = data.propState.at(FPSPropType::Cartridge).count;
    EXPECT_FALSE(Disk().Exists(CompatibleData::key));
    device.Free();
    data.SaveAutoLock(false);
    EXPECT_TRUE(Disk().Load<bool>(CompatibleData::key));
    EXPECT_EQ(
        Disk().Load<LocalData::PropDictionary>(LocalData::ZQ_PropState).at(FPSPropType::Cartridge).count,
        granted);
    CompatibleData::Check(Start());
    EXPECT_EQ(localData->propState.at(FPSPropType::Cartridge).count, granted) << "granted once";
}

TEST_F(SaveFailureTest, AFileRemovedWhileTheGameRunsIsWrittenBackWholeAtTheNextSave) {
    LocalData& data = StartTold();
    data.SaveGold(40, false);
    // Written through the store and not through `LocalData`, yet it must come back with the rest.
    store->Save<int32_t>("ZQ_PICKED_ID_test", 7); // another owner's key in the same file
    // SQLite's side files go as well; removing one that does not exist is not an error.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(file + suffix);
    }
    data.SaveLevel(4);
    EXPECT_FALSE(data.IsSaveOwed());
    EXPECT_TRUE(notices.empty()) << "nothing was lost, so nothing is said";
    EXPECT_EQ(OnDisk(LocalData::ZQ_PlayerGold, -1), 40);
    EXPECT_EQ(OnDisk(LocalData::ZQ_CurrentLevel, -1), 4);
    EXPECT_EQ(OnDisk("ZQ_PICKED_ID_test", -1), 7);
}

} // namespace
} // namespace game::testing_fixture
