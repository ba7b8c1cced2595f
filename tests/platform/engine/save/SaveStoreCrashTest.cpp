/*
 * Kills a process while it saves, several times over on one store file, and checks what the
 * reopened store holds. A forked child writes its round number to the plain keys one by one, then
 * to a large record, then to a batch of keys in one transaction. The parent kills it after a
 * random delay, waits for its end and only then opens the file. Because the order of the writes is
 * fixed, it limits which rounds may stand side by side.
 */
#include <csignal>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/save/SaveStore.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::SaveStore;
using testing_support::ScratchFolder;

constexpr int kPlainKeys = 5;
constexpr int kBatchKeys = 4;

// A record big enough to span several database pages, so a torn write would show.
struct Payload {
    int64_t round = 0;
    std::string filler;
};
void to_json(nlohmann::json& json, const Payload& payload) {
    json = {{"round", payload.round}, {"filler", payload.filler}};
}
void from_json(const nlohmann::json& json, Payload& payload) {
    json.at("round").get_to(payload.round);
    json.at("filler").get_to(payload.filler);
}
// The filler follows from the round alone, so the reader can rebuild it and compare. Neighbouring
// rounds get different letters, and a mix of two rounds would not match.
std::string FillerFor(int64_t round) {
    return std::string(6000, static_cast<char>('a' + round % 26));
}

std::string PlainKey(int index) {
    return "plain" + std::to_string(index);
}
std::string BatchKey(int index) {
    return "batch" + std::to_string(index);
}

// The child: redoes the round the store was cut in, then counts up, saving every step, until killed.
[[noreturn]] void SaveForever(const std::string& file) {
    try {
        SaveStore store(file);
        // The first plain key is written first, so it names the round that was cut. If it holds 8
        // and the next key 7, the child starts again at 8 and brings all keys level. Starting at 9
        // would leave keys two rounds apart, which the check does not allow.
        for (int64_t round = store.Load<int64_t>(PlainKey(0), 1);; ++round) {
            for (int index = 0; index < kPlainKeys; ++index) {
                store.Save(PlainKey(index), round);
            }
            store.Save("payload", Payload{round, FillerFor(round)});
            SaveStore::Transaction batch(store);
            for (int index = 0; index < kBatchKeys; ++index) {
                store.Save(BatchKey(index), round);
            }
            batch.Commit();
        }
    } catch (...) {
        // Leaves at once, without going back into the test code copied by the fork. The parent
        // then sees an exit and not a kill signal, which tells a child that failed by itself from
        // one that was killed.
        _exit(2);
    }
}

// What the store must hold however the child was cut short: the saves of one step in order,
// each either done or not, the batch whole or absent. Returns the last complete round.
int64_t CheckStoreAfterKill(const std::string& file) {
    SaveStore store(file);
    EXPECT_TRUE(store.MovedAsidePath().empty()) << "the store must open cleanly";
    EXPECT_EQ(store.IntegrityCheck(), "ok");

    const int64_t first = store.Load<int64_t>(PlainKey(0), 0);
    int64_t previous = first;
    for (int index = 1; index < kPlainKeys; ++index) {
        int64_t value = store.Load<int64_t>(PlainKey(index), 0);
        // Keys are saved in index order, so a value may equal the one before it or be one lower.
        // 8, 8, 7, 7, 7 is a round cut after its second save.
        EXPECT_TRUE(value == previous || value == previous - 1) << PlainKey(index) << " holds " << value;
        previous = value;
    }
    const int64_t last = previous;
    // The loop alone would also accept 8, 7, 6. One cut can leave only a single drop, so the last
    // key may be at most one round behind the first.
    EXPECT_GE(last, first - 1);

    Payload payload = store.Load<Payload>("payload", Payload{0, FillerFor(0)});
    EXPECT_TRUE(payload.round == last || payload.round == last - 1) << "payload of round " << payload.round;
    EXPECT_EQ(payload.filler, FillerFor(payload.round)) << "the record is whole";

    const int64_t batch = store.Load<int64_t>(BatchKey(0), 0);
    for (int index = 1; index < kBatchKeys; ++index) {
        EXPECT_EQ(store.Load<int64_t>(BatchKey(index), 0), batch) << "a batch is saved whole or not at all";
    }
    // The batch is the last step of a round, so it matches the record or is one round behind it.
    EXPECT_TRUE(batch == payload.round || batch == payload.round - 1) << "batch of round " << batch;
    return last;
}

TEST(SaveStoreCrash, AStoreKilledWhileSavingReopensCleanlyWithEveryKeyHoldingASavedValue) {
    ScratchFolder folder;
    const std::string file = folder.File("save.db");
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMicroseconds(20'000, 150'000);

    int64_t progress = 0;
    for (int attempt = 0; attempt < 6; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        // The parent has no store open at this point, as the check opens and closes its own.
        // SQLite connections must not be carried across a fork.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveForever(file);
        }
        usleep(static_cast<useconds_t>(killAfterMicroseconds(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child failed on its own";

        int64_t last = CheckStoreAfterKill(file);
        EXPECT_GE(last, progress) << "a reopened store never goes back to older values";
        progress = last;
    }
    EXPECT_GT(progress, 0) << "the children saved nothing before being killed; the test proved nothing";
}

} // namespace
