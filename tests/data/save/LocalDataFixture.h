/*
 * Gives saved-game tests a complete environment: a scratch file, small tables, a fixed clock and a
 * rules object that logs its calls. A test calls Start to build the store and the saved game over
 * the file, acts on them, then reads the file through Disk or inspects the logged calls. Calling
 * Start again imitates a restart, since the file and tables outlive the store and the saved game.
 * The rules stand in for the real owners, so tests can check which operation was asked for and
 * when, without the real rules running.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/framework/utils/Utils.h"
#include "data/save/LocalData.h"
#include "platform/engine/system/Clock.h"
#include "tests/support/ScratchFolder.h"

namespace game::testing_fixture {

// Records the owners' operations in call order.
class RecordingRules : public SavedGameRules {
public:
    // Entries are the method name, followed by a space and the arguments where these are logged.
    // Start empties the list.
    std::vector<std::string> calls;

    void InitStarState(NewStarRewardState&) override { calls.push_back("InitStarState"); }
    void UpdateStarRewardState(NewStarRewardState&) override { calls.push_back("UpdateStarRewardState"); }
    // Answers true on every call, so code that repeats it until it returns false would not finish
    // with these rules.
    bool IsUnlockNewReward(NewStarRewardState&) override {
        calls.push_back("IsUnlockNewReward");
        return true;
    }
    // Leaves one daily task, id 101, whatever the flags say, so a test can recognise a list that
    // was initialised here. Flags for daily and weekly but not permanent are logged as 110.
    void InitTaskState(TaskState& state, bool daily, bool weekly, bool permanent) override {
        calls.push_back("InitTaskState " + Flags(daily, weekly, permanent));
        state.dailyTaskState = {TaskStateData(101)};
    }
    void CheckTaskUpdate(TaskState&, bool daily, bool weekly) override {
        calls.push_back("CheckTaskUpdate " + Flags(daily, weekly));
    }
    void InitPVPMapData(PVPMapUnlockState& state, LevelType mode) override {
        calls.push_back("InitPVPMapData " + std::to_string(static_cast<int32_t>(mode)));
        state.levelType = mode;
    }
    void UpdatePVPMapData(PVPMapUnlockState& state) override {
        calls.push_back("UpdatePVPMapData " + std::to_string(static_cast<int32_t>(state.levelType)));
    }
    void InitMilitaryRankState(MilitaryRankAwardState&) override { calls.push_back("InitMilitaryRankState"); }
    void CheckMilitaryRankUpdate(MilitaryRankAwardState&) override {
        calls.push_back("CheckMilitaryRankUpdate");
    }
    // Stores the rank as the real record would, so that a later call can be compared with it.
    void OnKillCountAdd(MilitaryRankAwardState& state, int32_t rank) override {
        calls.push_back("OnKillCountAdd " + std::to_string(rank));
        state.previousLevel = rank;
    }
    void InitWeaponUpgradeState(WeaponUpgradeState&) override { calls.push_back("InitWeaponUpgradeState"); }
    void CheckWeaponUpgradeUpdate(WeaponUpgradeState&) override {
        calls.push_back("CheckWeaponUpgradeUpdate");
    }
    void AddWeaponUpgradeKillCount(WeaponUpgradeState&, KillWeaponType, int32_t kills) override {
        calls.push_back("AddWeaponUpgradeKillCount " + std::to_string(kills));
    }
    void InitCharacterState(CharacterState&) override { calls.push_back("InitCharacterState"); }
    void CheckCharacterUpdate(CharacterState&) override { calls.push_back("CheckCharacterUpdate"); }
    void InitAchievementData(AchievementData&, int32_t level) override {
        calls.push_back("InitAchievementData " + std::to_string(level));
    }
    void UpdateAchievementDate(AchievementData&) override { calls.push_back("UpdateAchievementDate"); }
    // Calls back into the saved game to write both weapon groups, though it changes no weapon
    // itself.
    void CheckWeaponState(LocalData& localData) override {
        calls.push_back("CheckWeaponState");
        localData.SaveAllWeaponState();
        localData.SaveAllMeleeState();
    }

    // Compares the whole entry, arguments included: OnKillCountAdd alone does not match a logged
    // OnKillCountAdd 2.
    bool WasCalled(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

private:
    static std::string Flags(bool a, bool b) { return std::string(a ? "1" : "0") + (b ? "1" : "0"); }
    static std::string Flags(bool a, bool b, bool c) { return Flags(a, b) + (c ? "1" : "0"); }
};

// A small table set and content: two props, three firearms (one the mounted gatling),
// two melee weapons, two arena modes, five campaign levels, three ranks. The clock starts at
// 2023-11-15 06:13:20 in UTC+8.
class LocalDataTest : public ::testing::Test {
protected:
    // The offset is 8 * 3600 = 28800 seconds. In UTC the same instant is 22:13:20 on the previous
    // day, so code that ignores the offset gets a different date.
    LocalDataTest() : clock(1'700'000'000, 8 * 3600) {
        config.GameConst.emplace_back().TowerMaxLevel = 3;
        AddProp(1, FPSPropType::Grenade, 3, 1);
        AddProp(2, FPSPropType::Cartridge, 2, 5);
        AddWeapon(FPSShooterWeaponType::MP5, WeaponUnlockType::Default, 0);
        AddWeapon(FPSShooterWeaponType::AWP, WeaponUnlockType::Energy, 300);
        AddMelee(FPSMeleeWeaponType::Dagger, WeaponUnlockType::Default, 0);
        AddMelee(FPSMeleeWeaponType::Zombie1, WeaponUnlockType::Energy, 50);
        for (auto [id, total] : {std::pair{1, 0}, std::pair{2, 50}, std::pair{3, 150}}) {
            MilitaryRankDefine& row = config.MilitaryRank.emplace_back();
            row.ID = id;
            row.ExpTotal = total;
        }
        config.StoreReward.emplace_back().ID = 1;
        config.StoreReward.emplace_back().ID = 2;
        content.levelCount = 5;
        // The gatling is listed in the content but has no Weapons row, so the two lists differ on
        // purpose in length.
        content.firearms = {FPSShooterWeaponType::MP5, FPSShooterWeaponType::AWP,
                            FPSShooterWeaponType::Changeless_Gatling};
        content.meleeWeapons = {FPSMeleeWeaponType::Dagger, FPSMeleeWeaponType::Zombie1};
        content.arenaModes = {LevelType::PVPTeam, LevelType::PVPMelee};
        content.defaults.playerCountry = CountryType::UN;
    }

    void AddProp(int32_t id, FPSPropType type, int32_t defaultCount, int32_t unlockLevel) {
        PropsDefine& row = config.Props.emplace_back();
        row.ID = id;
        row.Type = type;
        row.DefaultCount = defaultCount;
        row.UnlockLevel = unlockLevel;
    }
    void AddWeapon(FPSShooterWeaponType type, WeaponUnlockType unlock, int32_t cost) {
        WeaponsDefine& row = config.Weapons.emplace_back();
        // The size is read after the row was appended, so IDs start at 1 and follow the order of
        // the calls.
        row.ID = static_cast<int32_t>(config.Weapons.size());
        row.Type = type;
        row.UnlockType = unlock;
        row.UnlockEnergyCost = cost;
    }
    void AddMelee(FPSMeleeWeaponType type, WeaponUnlockType unlock, int32_t cost) {
        MeleeWeaponDefine& row = config.MeleeWeapon.emplace_back();
        row.ID = static_cast<int32_t>(config.MeleeWeapon.size());
        row.Type = type;
        row.UnlockType = unlock;
        row.UnlockCost = cost;
    }

    // A fresh process: a new store handle and a new saved game over the same file, started
    // as the boot does (Init, then the log time).
    LocalData& Start() {
        // The saved game goes first because it was built over the store. The old store is then
        // closed before the new one opens; assigning directly would open the new one first.
        // References from an earlier Start are invalid afterwards.
        localData.reset();
        store.reset();
        store = std::make_unique<engine::SaveStore>(file);
        // Cleared before the saved game is built, so the log covers this start alone, including
        // what Init asks for.
        rules.calls.clear();
        localData = std::make_unique<LocalData>(*store, config, content, rules);
        localData->Init();
        localData->SaveLastLogTime();
        return *localData;
    }
    // Another handle on the file, as the next start would see it.
    engine::SaveStore& Disk() {
        // Replaces the previous handle, so a reference from an earlier call must not be kept. The
        // running store stays open meanwhile.
        disk = std::make_unique<engine::SaveStore>(file);
        return *disk;
    }

    // Declaration order matters from here on: file needs folder, and the saved game is built from
    // the store, tables, content and rules. Members are destroyed in reverse, so the saved game
    // and the stores go before the things they were built from.
    engine::ScopedClock clock;
    testing_support::ScratchFolder folder;
    std::string file = folder.File("save.db");
    Config config;
    LocalDataContent content;
    RecordingRules rules;
    std::unique_ptr<engine::SaveStore> store;
    std::unique_ptr<LocalData> localData;
    std::unique_ptr<engine::SaveStore> disk;
};

} // namespace game::testing_fixture
