// The save store's costs: one durable typed save, `SaveAll` of a full saved game (one batch),
// and reading a full saved game at start-up (`LocalData::Init` on an existing store).
#include <filesystem>
#include <memory>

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
    void CheckWeaponState(LocalData& localData) override {
        localData.SaveAllWeaponState();
        localData.SaveAllMeleeState();
    }
};

// A saved game the size of a late player's: 100 levels, 60 firearms, 20 melee weapons.
struct FullGame {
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
        localData.reset();
        store.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / "fps-bench-save";
    std::string file = (folder / "save.db").string();
    Config config;
    LocalDataContent content;
    QuietRules rules;
    std::unique_ptr<engine::SaveStore> store;
    std::unique_ptr<LocalData> localData;
};

void BM_TypedSave(benchmark::State& state) {
    FullGame game;
    int32_t gold = 0;
    for (auto _ : state) {
        game.store->Save(LocalData::ZQ_PlayerGold, ++gold);
    }
}
BENCHMARK(BM_TypedSave)->Unit(benchmark::kMicrosecond);

void BM_SaveAllFullGame(benchmark::State& state) {
    FullGame game;
    for (auto _ : state) {
        game.localData->SaveAll();
    }
}
BENCHMARK(BM_SaveAllFullGame)->Unit(benchmark::kMicrosecond);

void BM_LoadFullGameAtStart(benchmark::State& state) {
    FullGame game;
    for (auto _ : state) {
        engine::SaveStore store(game.file);
        LocalData localData(store, game.config, game.content, game.rules);
        localData.Init();
        benchmark::DoNotOptimize(localData.levelStarState.size());
    }
}
BENCHMARK(BM_LoadFullGameAtStart)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
