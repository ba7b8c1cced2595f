// The store's daily claims are counted for the day of one saved stamp: a new day clears them
// once, whether it begins between two starts or while the game runs.

#include "tests/data/save/LocalDataFixture.h"

#include "platform/engine/system/Log.h"

#include <functional>
#include <string>
#include <vector>

namespace game::testing_fixture {
namespace {

// The fixture's clock starts at 06:13:20 UTC+8; the next local midnight is 64000 s later.
constexpr int64_t Start0 = 1'700'000'000;
constexpr int64_t Midnight = Start0 + 64'000;
constexpr int64_t Day = 86'400;

TEST_F(LocalDataTest, AClaimAfterAMidnightInTheRunIsNotClearedAgainAtTheNextStart) {
    LocalData& data = Start();
    data.storeRewardData.AddRewardState(1);
    data.SaveRewardData();

    clock.SetUnixSeconds(Midnight + 60); // the game still runs
    EXPECT_TRUE(data.IsStoreRewardDayPast());
    EXPECT_TRUE(data.RollStoreRewardDay());
    EXPECT_EQ(data.storeRewardData.GetRewardState(1), 0);
    EXPECT_FALSE(data.RollStoreRewardDay()) << "once a day";
    data.storeRewardData.AddRewardState(1);
    data.SaveRewardData();
    EXPECT_EQ(Disk().Load<int64_t>(LocalData::ZQ_StoreRewardDay), Midnight);

    // The last start was the day before: a rule that compares with it would clear the claim.
    clock.SetUnixSeconds(Midnight + 3600);
    EXPECT_EQ(Start().storeRewardData.GetRewardState(1), 1);
    clock.SetUnixSeconds(Midnight + Day);
    EXPECT_EQ(Start().storeRewardData.GetRewardState(1), 0);
}

// A save with two claims of row 1, changed on disk, then started at `at`.
struct SavedStampCase {
    std::string name;
    std::function<void(engine::SaveStore&)> change;
    int64_t at;
    int32_t claims;
    std::string logged; // empty: nothing
};

TEST_F(LocalDataTest, OldBrokenOrOddStampsLoseNoClaimsAndPayNoneTwice) {
    const std::vector<SavedStampCase> cases = {
        {"a save from before the stamp, the same day as its last start",
         [](engine::SaveStore& disk) { disk.Delete(LocalData::ZQ_StoreRewardDay); }, Start0 + 3600, 2, ""},
        {"a save from before the stamp, the day after its last start",
         [](engine::SaveStore& disk) { disk.Delete(LocalData::ZQ_StoreRewardDay); }, Midnight + 60, 0, ""},
        {"a stamp of an earlier day",
         [](engine::SaveStore& disk) { disk.Save(LocalData::ZQ_StoreRewardDay, int64_t{Start0 - Day}); },
         Start0 + 60, 0, ""},
        {"a damaged stamp reads as today",
         [](engine::SaveStore& disk) { disk.Save(LocalData::ZQ_StoreRewardDay, std::string("soon")); },
         Midnight + 60, 2, "\"ZQ_StoreRewardDay\" holds a string"},
        {"a stamp past the clock (set back) is brought back to now",
         [](engine::SaveStore& disk) { disk.Save(LocalData::ZQ_StoreRewardDay, int64_t{Start0 + 5 * Day}); },
         Start0 + 60, 2, "ZQ_StoreRewardDay"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const SavedStampCase& row = cases[i];
        SCOPED_TRACE(row.name);
        localData.reset();
        store.reset();
        disk.reset();
        file = folder.File("save" + std::to_string(i) + ".db"); // a new saved game
        clock.SetUnixSeconds(Start0);
        LocalData& first = Start();
        first.storeRewardData.AddRewardState(1);
        first.storeRewardData.AddRewardState(1);
        first.SaveRewardData();
        localData.reset();
        store.reset();
        row.change(Disk());
        disk.reset();

        clock.SetUnixSeconds(row.at);
        engine::LogCapture log;
        EXPECT_EQ(Start().storeRewardData.GetRewardState(1), row.claims);
        if (!row.logged.empty()) {
            EXPECT_TRUE(log.Contains(row.logged));
        }
        EXPECT_EQ(Disk().Load<StoreRewardData>(LocalData::ZQ_StoreRewardData).GetRewardState(1), row.claims)
            << "a clear is saved at once";
    }
}

TEST_F(LocalDataTest, TheStoreRecordCountsOnlyItsOwnRowsAndAnswersZeroForOthers) {
    StoreRewardData record;
    record.InitData(config.StoreReward);
    record.AddRewardState(2);
    record.AddRewardState(7);
    EXPECT_EQ(record.GetRewardState(2), 1);
    EXPECT_EQ(record.GetRewardState(7), 0);
    EXPECT_EQ(record.rewardState.count(7), 0u) << "an unknown id is never counted";
}

} // namespace
} // namespace game::testing_fixture
