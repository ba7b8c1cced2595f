/*
 * Sets up and resets the battle's shared state, answers damage, speed, health and talent questions
 * from it, and writes the result to the save. InitData comes first, because the queries read the
 * mode and player it fills. They add weapon upgrade percents from a cache that is rebuilt when
 * other data is loaded. SettlementData closes the battle, using the kills gathered in
 * BattleEndTask and the gold noted by ResetData.
 */
#include "battle/BattleData.h"

#include "battle/BattleScreens.h"
#include "battle/SettlementProgress.h"
#include "core/framework/log/GameLog.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/LevelInfo.h"
#include "data/assets/PlayerInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/records/FunctionState.h"
#include "data/save/LocalData.h"
#include "platform/engine/math/Mathf.h"
#include "services/analytics/GAM.h"

#include "weapons/upgrade/WeaponAttributeData.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace game {

namespace {

// The gold balance when the battle (or its replay) started.
int32_t& GoldAtStart() {
    static int32_t gold = 0;
    return gold;
}

// The battle's upgrade percents over the run it was made for (whose tables and assets it keeps
// alive); made again when another run's data is loaded.
struct WeaponAttributeCache {
    std::shared_ptr<Config> tables;
    engine::Ref<WeaponInfo> weapons;
    engine::Ref<PlayerInfo> player;
    const LocalData* saved = nullptr;
    std::optional<WeaponAttributeData> data;

    // Compares which objects are loaded, not what they contain. An upgrade bought under the same
    // save goes unnoticed here, which is why InitData drops the data.
    bool IsFor(const DataAssetSet& assets) const {
        return data && tables == GlobalData::tableData && weapons == assets.weaponData &&
               player == assets.playerData && saved == GlobalData::localData;
    }
};

WeaponAttributeCache& WeaponAttributes() {
    static WeaponAttributeCache cache;
    return cache;
}

// Damage talents are whole percentages.
float DamageTalent() {
    const int32_t talent = BattleData::GetTalentAdd(CharacterAttributeType::Damage);
    // A talent of 15 adds 0.15 to the damage factor; zero or less adds nothing.
    return talent > 0 ? static_cast<float>(talent) / 100.0f : 0.0f;
}

} // namespace

void BattleData::InitData(LevelType mode, int32_t level, FactionType faction) {
    // Mode goes first: the AI set-up below reads the LevelDef and IsPVPMode that it fills. The
    // tables must already be loaded, as they are dereferenced without a test.
    Mode.InitData(mode, level, faction);
    AI.emplace(*GlobalData::tableData);
    if (Mode.LevelDef != nullptr) {
        AI->InitData(*Mode.LevelDef, mode, Mode.IsPVPMode);
    }
    Player.InitData();
    BattleEndTask.levelType = mode;
    ResetData(true);
    WeaponAttributes().data.reset(); // upgrades bought since the last battle count from here
}

float BattleData::GetWeaponAttributePercent(KillWeaponType type, WeaponAttributeType attribute) {
    WeaponAttributeCache& cache = WeaponAttributes();
    const auto& assets = GlobalData::assets;
    if (!GlobalData::tableData || !assets || !assets->weaponData || !assets->playerData ||
        GlobalData::localData == nullptr) {
        return 0.0f;
    }
    if (!cache.IsFor(*assets)) {
        // The data was built over the objects held by the cache, so it is dropped before the
        // references that keep them alive are replaced.
        cache.data.reset();
        cache.tables = GlobalData::tableData;
        cache.weapons = assets->weaponData;
        cache.player = assets->playerData;
        cache.saved = GlobalData::localData;
        cache.data.emplace(*cache.tables, *cache.weapons, *cache.player, cache.saved->weaponUpgradeState);
    }
    return cache.data->GetWeaponAttributePercent(type, attribute);
}

// With false, the starting gold, the settlement and the end-task records are kept, and the
// player's reset is told so through the same flag. Mode is reset first because the settlement's
// reset is handed it.
void BattleData::ResetData(bool resetData) {
    Mode.ResetData();
    if (resetData) {
        GoldAtStart() = GlobalData::localData != nullptr ? GlobalData::localData->playerGold : 0;
        Settlement.ResetData(Mode, static_cast<int32_t>(GlobalData::tableData->Levels.size()));
        BattleEndTask.ResetData();
    }
    Player.ResetData(resetData);
}

float BattleData::GetDamageScale(int32_t reactionID, const kit::Attacker& attacker, KillWeaponType type) {
    const bool head = IsHeadshotTarget(reactionID);
    float factor = 1.0f;
    // The player's Changeless_Gatling takes the other branch: it gets neither the player's scale
    // nor weapon upgrades, and a head shot adds a flat 1.
    if (attacker.isPlayer() && type != KillWeaponType::Changeless_Gatling) {
        factor +=
            Player.GetDamageScale(head) + GetWeaponAttributePercent(type, WeaponAttributeType::WeaponDamage);
    } else {
        // The computer-controlled side's head-shot bonus.
        factor += head ? 1.0f : 0.0f;
    }
    // The bonuses are added together, not multiplied. A player scale of 0.5, an upgrade of 0.2, a
    // talent of 0.1 and a mode scale of 0 give 1.8.
    return factor + DamageTalent() + Mode.GetDamageScale();
}

float BattleData::GetMoveSpeed(KillWeaponType type) {
    // Both bonuses are summed before multiplying: speed 5 with 0.1 and 0.2 gives 6.5.
    return Player.PlayerMoveSpeed *
           (1.0f + GetWeaponAttributePercent(type, WeaponAttributeType::MovingSpeed) +
            Player.PlayerMoveSpeedScale);
}

int32_t BattleData::GetHealth() {
    float health = static_cast<float>(Player.PlayerHealth);
    float upgrade = 0.0f;
    // Only a zombie player takes base health and upgrades from the claws. When no melee row
    // matches, the player's own health stands and the upgrade stays 0.
    if (Settlement.PlayerIsZombie && GlobalData::assets && GlobalData::assets->weaponData) {
        for (const MeleeWeaponItem& claws : GlobalData::assets->weaponData->meleeWeapons) {
            if (claws.type == Player.MeleeWeapon) {
                health = static_cast<float>(claws.health);
                // The claw's bought health levels.
                upgrade = GetWeaponAttributePercent(claws.weaponKillType, WeaponAttributeType::MaxHealth);
                break;
            }
        }
    }
    // A base of 200 with an upgrade of 0.1 and a scale of 0.25 gives 200 + 70 = 270.
    return engine::Mathf::RoundToInt(health + health * (upgrade + Player.PlayerHealthScale));
}

int32_t BattleData::GetTalentAdd(CharacterAttributeType type) {
    if (!GlobalData::tableData || GlobalData::localData == nullptr) {
        return 0;
    }
    return GlobalData::localData->characterState.GetTalentAdd(*GlobalData::tableData, Mode.playFaction, type);
}

void BattleData::SaveCampaignWin(int32_t starCount, bool getCrown) {
    LocalData& saved = *GlobalData::localData;
    const int32_t level = Mode.playLevel;
    auto stars = saved.levelStarState.find(level);
    // Worked out before SaveLevelStarState, which may change the record that the iterator points
    // to; afterwards this battle's own stars could pass for earlier ones.
    const bool hadThreeStars = stars != saved.levelStarState.end() && stars->second.starCount >= 3;
    // Stars first: the star reward counts the stars this battle has just won.
    saved.SaveLevelStarState(level, starCount, getCrown);
    // A level that already had three stars pays no star reward again, so the settlement shows
    // none.
    if (hadThreeStars) {
        Settlement.StarCount = 0;
        Settlement.IsGetStarReward = false;
    } else {
        Settlement.IsPopUpStarReward = saved.SaveNewStarRewardCurrentStar();
        Settlement.StarCount = starCount;
        Settlement.IsGetStarReward = starCount > 0;
    }
    // Only a win at or beyond the current level moves progress: winning level 3 while at level 8
    // changes nothing. The minimum keeps the last level in place, so with a levelMax of 50,
    // winning 50 saves 50 and not 51.
    if (level >= saved.currLevel) {
        saved.SaveLevel(std::min(level + 1, GlobalData::assets->levelData->levelMax));
    }
}

void BattleData::SaveTowerWin() {
    LocalData& saved = *GlobalData::localData;
    // Floors follow the same rule as levels, with their own maximum.
    if (Mode.playLevel >= saved.currFloor) {
        saved.SaveFloor(std::min(Mode.playLevel + 1, GlobalData::assets->levelData->SkyscraperLevelMax));
    }
}

void BattleData::SettlementData(LogLevelResult res, int32_t starCount, bool getCrown) {
    GAM::LogBattleEnd(Mode.playMode, res, Mode.playLevel);
    LocalData& saved = *GlobalData::localData;
    // One batch: the next start has the whole settlement or none of it (a failed save is
    // written whole at the next save point).
    saved.SaveInOneBatch([&] {
        if (res == LogLevelResult::win && Mode.playMode == LevelType::Mission) {
            SaveCampaignWin(starCount, getCrown);
        } else if (res == LogLevelResult::win && Mode.playMode == LevelType::Skyscraper) {
            SaveTowerWin();
        }
        // Runs after the win is saved, because the achievements are given currLevel and currFloor
        // and should see the new values.
        SetBattleEndTaskData(res, starCount, getCrown);
        Player.ClearAdTyrWeaponState();
        Player.ReturnBuffWeapons();
        // Checked once the two calls above have given up the battle's temporary weapons, so it
        // works on the state they leave.
        saved.CheckWeaponState();
        // What the battle gathered goes with its result, not later on the way home.
        saved.FlushDeferred();
    });
    // What the battle earned (the balance's change since it started) and the player's own
    // kills, the figures the store has just taken.
    GameLog::Step("settlement: stars " + std::to_string(starCount) + " gold " +
                  std::to_string(saved.playerGold - GoldAtStart()) + " kills " +
                  std::to_string(BattleEndTask.killEnemyDatas.size()) + " total " +
                  std::to_string(saved.playerGold));
    // The ad is tried after the batch has ended, so it does not hold up the settlement; an
    // interrupted battle gets none.
    if (res != LogLevelResult::interruption) {
        const auto type = static_cast<LogAdType>(GlobalData::GetFunData(Mode.playMode).endAdType);
        BattleScreens::Get().TryShowInterstitialAd(type);
    }
}

void BattleData::SetBattleEndTaskData(LogLevelResult res, int32_t starCount, bool getCrown) {
    // Any other result, such as an interruption, records no kills, weapon experience, achievements
    // or tasks.
    if (res != LogLevelResult::win && res != LogLevelResult::failure) {
        return;
    }
    LocalData& saved = *GlobalData::localData;
    const auto& kills = BattleEndTask.killEnemyDatas;
    const auto killCount = static_cast<int32_t>(kills.size());
    saved.AddKillCount(killCount);
    int32_t headshots = 0;
    for (const KillEnemyData& kill : kills) {
        // Each kill gives one point to the weapon that made it, so three kills with one weapon add
        // 3. The state is saved once, after the loop.
        saved.AddWeaponUpgradeExp(kill.killWeaponType, 1);
        headshots += kill.isHeadShot ? 1 : 0;
    }
    saved.SaveWeaponUpgradeState();
    AchievementData& achievements = saved.achievementData;
    achievements.SetSuccessMode(Mode.playMode, saved.currLevel, saved.currFloor);
    achievements.AddAchievementData(AchievementEnum::TotalKill, killCount);
    achievements.AddAchievementData(AchievementEnum::HeadshotKill, headshots);
    saved.SaveAchievementData();
    // Tasks count only battles ended while their function is open.
    if (!FunctionState::IsUnlockFunction(FunctionType::TaskFun)) {
        return;
    }
    BattleEndTask.isEndGame = true;
    BattleEndTask.isWin = res == LogLevelResult::win;
    BattleEndTask.starCount = starCount;
    BattleEndTask.getCrown = getCrown;
    // RunTaskPass takes no arguments, so this battle's outcome has to be in BattleEndTask before
    // the call, and the task state is saved after it.
    SettlementProgress::RunTaskPass();
    saved.SaveTaskState();
}

} // namespace game
