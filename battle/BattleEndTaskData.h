#pragma once

#include "data/enums/FPSPropType.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/KillWeaponType.h"
#include "data/enums/LevelType.h"

#include <cstdint>
#include <map>
#include <vector>

namespace game {

class Config;

// One kill by the player in this battle.
struct KillEnemyData {
    bool isHeadShot = false;
    KillWeaponType killWeaponType{};
    // The slot of the first `KillWeaponTypeConfig` row of the kill's weapon; UnEquip when none.
    FPSWeaponEquipState EquipState(const Config& tables) const;
};

// What the player did in the last battle, for tasks and achievements. Part of the battle holder.
struct BattleEndTaskData {
    bool isEndGame = false;
    bool isWin = false;
    LevelType levelType = LevelType::None;
    int32_t starCount = 0;
    bool getCrown = false;
    std::map<FPSPropType, int32_t> propUsedData;
    std::vector<KillEnemyData> killEnemyDatas;

    // Flags, stars, props and kills cleared; the level type kept.
    void ResetData();
    void AddPropUseInfo(FPSPropType type, int32_t count) { propUsedData[type] += count; }
    void AddKillInfo(bool isHeadShot, KillWeaponType killWeaponType) {
        killEnemyDatas.push_back({isHeadShot, killWeaponType});
    }
};

} // namespace game
