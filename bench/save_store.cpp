// The save store's costs: one durable typed save and `SaveAll` of a full saved game (one
// batch), each timed beside a bare SQLite commit of one row on the same disk with the same
// journal settings (WAL, full sync); the ratio is the figure, since the commit's sync time
// varies with the disk. Also reading a full saved game at start-up (`LocalData::Init` on an
// existing store).
#include <chrono>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "data/save/LocalData.h"
#include "platform/engine/save/SaveStore.h"

namespace {

using namespace game;

// The owners' operations as a plain full game leaves them: nothing to add at start-up.
class QuietRules : public SavedGameRules {
public:
    void InitStarState(NewStarRewardState&) override {}
    void UpdateStarRewardState(NewStarRewardState&) override {}
    bool IsUnlockNewReward(NewStarRewardState&) override { return false; }
    void InitTaskState(TaskState& state, bool, bool, bool) override {
        // Ids 0 to 4 become daily tasks 1000 to 1004, 5 to 9 weekly tasks 1005 to 1009, and 10 to
        // 39 permanent tasks 1010 to 1039.
        for (int32_t id = 0; id < 40; ++id) {
            (id < 5    ? state.dailyTaskState
             : id < 10 ? state.weeklyTaskState
                       : state.permanentTaskState)
                .emplace_back(1000 + id);
        }
    }
    void CheckTaskUpdate(TaskState&, bool, bool) override {}
    void InitPVPMapData(PVPMapUnlockState& state, LevelType mode) override {
        state.levelType = mode;
        for (int32_t scene = 1; scene <= 6; ++scene) {
            // Scenes 1 and 2 are unlocked; 3 to 6 are entered as false rather than left out, so
            // the map has its full six entries.
            state.sceneTypeUnlockState[static_cast<SceneType>(scene)] = scene < 3;
        }
    }
    void UpdatePVPMapData(PVPMapUnlockState&) override {}
    void InitMilitaryRankState(MilitaryRankAwardState& state) override {
        for (int32_t rank = 0; rank < 30; ++rank) {
            state.awardState[rank] = 0;
        }
    }
    void CheckMilitaryRankUpdate(MilitaryRankAwardState&) override {}
    void OnKillCountAdd(MilitaryRankAwardState&, int32_t) override {}
    void InitWeaponUpgradeState(WeaponUpgradeState& state) override {
        // The map key and the entry's own type come from the same number and must agree.
        for (int32_t kill = 1; kill <= 80; ++kill) {
            state.weaponUpgradeDatas.emplace(static_cast<KillWeaponType>(kill),
                                             WeaponUpgradeSingleData(static_cast<KillWeaponType>(kill)));
        }
    }
    void CheckWeaponUpgradeUpdate(WeaponUpgradeState&) override {}
    void AddWeaponUpgradeKillCount(WeaponUpgradeState&, KillWeaponType, int32_t) override {}
    void InitCharacterState(CharacterState& state) override {
        for (int32_t model = 1; model <= 6; ++model) {
            state.newCharcterUnlockState[static_cast<CharacterModeType>(model)] = model < 3;
        }
    }
    void CheckCharacterUpdate(CharacterState&) override {}
    void InitAchievementData(AchievementData&, int32_t) override {}
    void UpdateAchievementDate(AchievementData&) override {}
    // Unlike the other rules, this one calls back into the LocalData it is given, to save the
    // firearm and melee states.
    void CheckWeaponState(LocalData& localData) override {
        localData.SaveAllWeaponState();
        localData.SaveAllMeleeState();
    }
};

// A saved game the size of a late player's: 100 levels, 60 firearms, 20 melee weapons.
struct FullGame {
    // Deletes the database of an earlier run first, so Init starts from an empty store. Config and
    // content are filled before LocalData is built on them, and Init comes last because it needs
    // all of these in place.
    FullGame() {
        std::filesystem::create_directories(folder);
        std::filesystem::remove(file);
        for (int32_t id = 1; id <= 6; ++id) {
            PropsDefine& row = config.Props.emplace_back();
            row.ID = id;
            row.Type = static_cast<FPSPropType>(id);
            row.DefaultCount = 3;
        }
        config.GameConst.emplace_back().TowerMaxLevel = 50;
        for (int32_t id = 1; id <= 10; ++id) {
            config.StoreReward.emplace_back().ID = id;
        }
        content.levelCount = 100;
        for (int32_t gun = 1; gun <= 60; ++gun) {
            content.firearms.push_back(static_cast<FPSShooterWeaponType>(gun));
            // Each weapon goes into both the content list and the config table under the same
            // type, so the two describe the same set.
            config.Weapons.emplace_back().Type = content.firearms.back();
        }
        for (int32_t melee = 1; melee <= 20; ++melee) {
            content.meleeWeapons.push_back(static_cast<FPSMeleeWeaponType>(melee));
            config.MeleeWeapon.emplace_back().Type = content.meleeWeapons.back();
        }
        content.arenaModes = {LevelType::PVPMelee,   LevelType::PVPSniper,      LevelType::PVPTeam,
                              LevelType::PVPZombie,  LevelType::PVPElimination, LevelType::PVPPersonal,
                              LevelType::PVPBlasting};
        store = std::make_unique<engine::SaveStore>(file);
        localData = std::make_unique<LocalData>(*store, config, content, rules);
        localData->Init();
    }
    ~FullGame() {
        // The members would otherwise be destroyed only after this body, when the folder is
        // already gone. LocalData goes first because it was built on the store, and the store goes
        // before its files are removed.
        localData.reset();
        store.reset();
        std::filesystem::remove_all(folder);
    }

    // Two steps up from the executable: build/bench/save_store gives build/bench-scratch/save. The
    // path relies on Linux's /proc.
    std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bench-scratch" /
        "save";
    // Initializers run in declaration order, so this must stay below `folder`.
    std::string file = (folder / "save.db").string();
    Config config;
    LocalDataContent content;
    QuietRules rules;
    std::unique_ptr<engine::SaveStore> store;
    std::unique_ptr<LocalData> localData;
};

// One row written and committed by SQLite alone, in a database beside the save store's.
class BareCommit {
public:
    explicit BareCommit(const std::filesystem::path& file) {
        std::filesystem::remove(file);
        if (sqlite3_open(file.string().c_str(), &database) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + file.string());
        }
        Execute("PRAGMA journal_mode=WAL");
        // In WAL mode FULL syncs the log at every commit. With NORMAL a commit would skip that
        // sync, and the yardstick would become far too cheap.
        Execute("PRAGMA synchronous=FULL");
        Execute("CREATE TABLE bare (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
        // The fixed key makes every insert replace the same row, so the table stays at one row
        // however long the run. Preparing once keeps SQL parsing out of the timed commits.
        sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO bare (key, value) VALUES ('gold', ?1)", -1,
                           &insert, nullptr);
    }
    ~BareCommit() {
        // sqlite3_close refuses to close a connection that still has an unfinalized statement, so
        // the statement goes first.
        sqlite3_finalize(insert);
        sqlite3_close(database);
    }
    void Commit(int value) {
        sqlite3_bind_int(insert, 1, value);
        // No transaction is open, so SQLite commits this statement by itself, and the step reports
        // done only after the commit.
        if (sqlite3_step(insert) != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(database));
        }
        // A stepped statement must be reset before the next call can bind a new value to it.
        sqlite3_reset(insert);
    }

private:
    void Execute(const char* sql) {
        if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(database));
        }
    }
    sqlite3* database = nullptr;
    sqlite3_stmt* insert = nullptr;
};

// Times `save` and one bare commit alternately; the benchmark's time is the save's.
template <typename Save> void SaveBesideBareCommit(benchmark::State& state, FullGame& game, Save save) {
    using Clock = std::chrono::steady_clock;
    // Placed in the game's folder to share its disk. As a local it closes when this function
    // returns, before the caller's FullGame removes the folder.
    BareCommit bare(game.folder / "bare.db");
    std::chrono::duration<double> saving{};
    std::chrono::duration<double> committing{};
    int value = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        // The number rises each time, so a save that uses it never repeats the previous value.
        save(++value);
        const Clock::time_point saved = Clock::now();
        // Runs right after the save in the same iteration, so a slow spell of the disk tends to
        // weigh on both sums.
        bare.Commit(value);
        const Clock::time_point committed = Clock::now();
        saving += saved - start;
        committing += committed - saved;
        // UseManualTime takes the iteration's time from this call, so the bare commit does not
        // count towards it.
        state.SetIterationTime(std::chrono::duration<double>(saved - start).count());
    }
    state.counters["bare_commit_us"] = committing.count() * 1e6 / static_cast<double>(state.iterations());
    // Both are sums over the same iterations, so their quotient is a plain ratio: 0.6 s of saving
    // against 0.5 s of committing is 1.2.
    state.counters["figure"] = saving / committing;
    state.counters["checked"] = 1;
}

void BM_TypedSave(benchmark::State& state) {
    FullGame game;
    SaveBesideBareCommit(state, game,
                         [&](int32_t gold) { game.store->Save(LocalData::ZQ_PlayerGold, gold); });
    // With a bare commit of 500 us, this goal leaves 750 us for the save.
    state.counters["goal"] = 1.5;
    state.SetLabel("typed save / bare commit");
}
BENCHMARK(BM_TypedSave)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SaveAllFullGame(benchmark::State& state) {
    FullGame game;
    // The number is ignored, since SaveAll takes its data from the LocalData itself.
    SaveBesideBareCommit(state, game, [&](int32_t) { game.localData->SaveAll(); });
    state.counters["goal"] = 4;
    state.SetLabel("SaveAll / bare commit");
}
BENCHMARK(BM_SaveAllFullGame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_LoadFullGameAtStart(benchmark::State& state) {
    // Built outside the loop: its Init leaves the filled database that the iterations read. Its
    // own store stays open meanwhile.
    FullGame game;
    for (auto _ : state) {
        // Store and LocalData are local to the iteration, so the time covers opening, Init and
        // tearing both down again.
        engine::SaveStore store(game.file);
        LocalData localData(store, game.config, game.content, game.rules);
        localData.Init();
        benchmark::DoNotOptimize(localData.levelStarState.size());
    }
}
BENCHMARK(BM_LoadFullGameAtStart)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
