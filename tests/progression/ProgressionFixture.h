/*
 * Builds the world the progression tests run in: small tables, a save file in a scratch folder and
 * a clock that tests can move. The constructor only fills the tables; Start() indexes them, opens
 * the file, creates the rules and the saved game, and publishes them through GlobalData and
 * IAPHandle. Rows that a test adds have to be in place before Start(), since the index is built
 * there. Calling Start() again plays a restart: tables and file live on while the saved game is
 * rebuilt from the file. The destructor clears the globals between tests.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleData.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/LevelInfoPVPModeData.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"
#include "flow/boot/GameSavedGameRules.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/save/SaveStore.h"
#include "platform/engine/system/Clock.h"
#include "tests/support/ScratchFolder.h"

namespace game::testing_progression {

// A saved game over a small table set with the game's own saved-state rules, bound to the
// run's holder (GlobalData) as the boot binds it. Tasks: daily 1-4, weekly 101-102, permanent
// 201-203 (2 daily and 1 weekly drawn); goods 1 gold, 2 grenades; ranks start at 0, 10, 30
// kills; the task function opens at level 1. The clock starts on Wednesday 2023-11-15 06:13:20
// UTC+8, in UTC+8.
class ProgressionTest : public ::testing::Test {
protected:
    ProgressionTest() : clock(1'700'000'000, 8 * 3600) {
        engine::Runtime::Reset(); // a fresh world: the task controller starts anew
        GameConstDefine& constants = tables->GameConst.emplace_back();
        constants.ID = 1;
        constants.DailyTaskNum = 2;
        constants.WeeklyTaskNum = 1;
        AddGoods(1, GoodsClassType::Gold, FPSPropType{});
        AddGoods(2, GoodsClassType::Prop, FPSPropType::Grenade);
        PropsDefine& grenade = tables->Props.emplace_back();
        grenade.ID = 1;
        grenade.Type = FPSPropType::Grenade;
        for (auto [id, total] : {std::pair{1, 0}, std::pair{2, 10}, std::pair{3, 30}}) {
            MilitaryRankDefine& row = tables->MilitaryRank.emplace_back();
            row.ID = id;
            row.ExpTotal = total;
        }
        FunctionUnlockDefine& taskFun = tables->FunctionUnlock.emplace_back();
        taskFun.ID = static_cast<int32_t>(FunctionType::TaskFun);
        taskFun.NormalUnlockLevelID = 1;
        // Only the AWP has a row here, so a kill with another weapon, such as the MP5, does not
        // count for task 102, which asks for the sniper slot.
        KillWeaponTypeConfigDefine& sniper = tables->KillWeaponTypeConfig.emplace_back();
        sniper.ID = 1;
        sniper.KillType = KillWeaponType::AWP;
        sniper.EquipType = FPSWeaponEquipState::Equip2SniperSlot;
        // The third argument is the period, 1 for daily, 7 for weekly and 0 for permanent, and the
        // fourth is the goal to reach.
        AddTask(1, TaskType::PlayMode, 1, 3);
        AddTask(2, TaskType::KillEnemy, 1, 10);
        AddTask(3, TaskType::KillEnemy, 1, 2).HeadDamage = 1;
        AddTask(4, TaskType::UseGold, 1, 500);
        AddTask(101, TaskType::WinMode, 7, 2);
        AddTask(102, TaskType::KillEnemy, 7, 5).KilledWeapon = FPSWeaponEquipState::Equip2SniperSlot;
        AddTask(201, TaskType::MainTaskRechLevel, 0, 3);
        AddTask(202, TaskType::MilitaryRank, 0, 3);
        AddTask(203, TaskType::UseGold, 0, 300).AwardType = GoodsType::Grenade;
        content.levelCount = 5;
    }
    // The globals refer to objects owned by this fixture, so they are cleared in the body, before
    // the members are destroyed. BattleEndTask is replaced too, or a battle that one test left
    // uncounted would be counted in the next.
    ~ProgressionTest() override {
        IAPHandle::Unbind();
        GlobalData::localData = nullptr;
        GlobalData::tableData = nullptr;
        GlobalData::assets = nullptr;
        BattleData::BattleEndTask = BattleEndTaskData{};
    }

    // Fills a row with defaults, an award of 100 gold and the same weight of 10 for each, and
    // returns it for further changes. Use the reference before the next AddTask, as a growing
    // table may move its rows.
    TaskDefine& AddTask(int32_t id, TaskType type, int32_t time, int32_t required) {
        TaskDefine& row = tables->Task.emplace_back();
        row.ID = id;
        row.Type = type;
        row.Time = time;
        row.RequiredNumber = required;
        row.AwardType = GoodsType::Gold;
        row.AwardCount = 100;
        row.Weight = 10;
        row.Mode = LevelType::None;
        return row;
    }
    void AddGoods(int32_t id, GoodsClassType type, FPSPropType prop) {
        GoodsConfigDefine& row = tables->GoodsConfig.emplace_back();
        row.ID = id;
        row.Type = type;
        row.PropType = prop;
    }

    // A fresh process over the same save file, started as the boot starts it.
    LocalData& Start() {
        // Users go before what they use: first the bindings, then the saved game, the rules and
        // the store. The old store is thus gone before a new one opens the same file below.
        IAPHandle::Unbind();
        GlobalData::localData = nullptr;
        localData.reset();
        rules.reset();
        store.reset();
        tables->BuildIndex();
        GlobalData::tableData = tables;
        auto assets = std::make_shared<DataAssetSet>();
        assets->weaponData = weapons;
        GlobalData::assets = assets;
        store = std::make_unique<engine::SaveStore>(file);
        rules = std::make_unique<GameSavedGameRules>(*tables, *weapons, arenas, 10);
        localData = std::make_unique<LocalData>(*store, *tables, content, *rules);
        // LocalData takes the rules in its constructor, so the rules can learn of LocalData only
        // afterwards. The link has to stand before Init() runs.
        rules->UseSavedGame(localData.get());
        localData->Init();
        // Stamped after Init(), because a save without roll stamps is measured from the previous
        // start. Stamping first would replace that time with the present one, and no new day would
        // be noticed.
        localData->SaveLastLogTime();
        GlobalData::localData = localData.get();
        IAPHandle::Bind(localData.get(), tables.get(), {});
        return *localData;
    }
    engine::SaveStore& Disk() {
        // Each call opens a new store on the file and destroys the one before, so a reference from
        // an earlier call is no longer valid.
        disk = std::make_unique<engine::SaveStore>(file);
        return *disk;
    }
    static std::vector<int32_t> Ids(const std::vector<TaskStateData>& list) {
        std::vector<int32_t> ids;
        for (const TaskStateData& record : list) {
            ids.push_back(record.id);
        }
        return ids;
    }

    // The order of these members matters. file is built from folder, and since destruction runs
    // backwards, localData goes before the rules and the store it refers to.
    engine::ScopedClock clock;
    testing_support::ScratchFolder folder;
    std::string file = folder.File("save.db");
    std::shared_ptr<Config> tables = std::make_shared<Config>();
    engine::Ref<WeaponInfo> weapons = engine::MakeRef<WeaponInfo>();
    LevelInfoPVPModeData arenas;
    LocalDataContent content;
    std::unique_ptr<engine::SaveStore> store;
    std::unique_ptr<GameSavedGameRules> rules;
    std::unique_ptr<LocalData> localData;
    std::unique_ptr<engine::SaveStore> disk;
};

} // namespace game::testing_progression
