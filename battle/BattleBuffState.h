#pragma once

#include "core/framework/utils/WeightNum.h"
#include "data/config/BattleBuffDefine.h"
#include "data/enums/BattleBuffLvType.h"
#include "data/enums/BattleBuffPropertyType.h"
#include "data/enums/FPSPropType.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "platform/engine/math/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The buffs of one tower battle: the floor's debuffs, the shuffled pool the buff choice draws
// its offers from and the buffs and debuffs in force. Made new for each tower battle and held by
// the player's battle data (BattleData::Player.BuffState); never saved. Reads the run's tables
// (GlobalData); randomness from the engine's generator. Main thread only.
class BattleBuffState {
public:
    bool IsDebuffFloor = false;
    std::vector<int32_t> DebuffList; // the floor's debuff ids, in table order
    int32_t MaxCount = 0;            // not used
    int32_t MaxBuffCount = 0;        // not used
    float BuffBaseValue = 0.0f;      // not used
    std::vector<int32_t> buffList;   // the offerable buff ids, shuffled; a taken id leaves it
    WeightNum<BattleBuffLvType> randomHandle;
    std::vector<BattleBuffLvType> freeBuffTypes{BattleBuffLvType::LV1, BattleBuffLvType::LV2,
                                                BattleBuffLvType::LV3};
    std::vector<float> freeBuffWeights{85.0f, 12.0f, 3.0f};
    std::vector<BattleBuffLvType> adBuffTypes{BattleBuffLvType::LV2, BattleBuffLvType::LV3};
    std::vector<float> adBuffWeights{50.0f, 50.0f};
    std::vector<BattleBuffDefine> playerBuffList; // in force, in the order added

    // set-up for one tower battle: the floor's debuffs and a fresh shuffled pool
    void InitBuff(int32_t floor);
    // Up to `count` ids drawn from the pool (walked from its end; a candidate is taken when its
    // level is the one drawn for it); fewer when the walk ends first. Taken ids do not return.
    std::vector<int32_t> GetRandomBuffs(bool isAdBuff, int32_t count);
    // free offers: 4 minus the debuffs on a debuff floor, else 3
    int32_t InitCount() const;

    void AddBuff(const BattleBuffDefine& buff) { playerBuffList.push_back(buff); }
    const std::vector<BattleBuffDefine>& GetPlayerBuffList() const { return playerBuffList; }
    // The parameters of the held buffs of `type` summed (any non-buff counted negative) / 100.
    float GetBuffProtecty(BattleBuffPropertyType type) const;

    // texts and rows
    // The table row; null for an id without one (or no tables loaded).
    static const BattleBuffDefine* GetBuff(int32_t id);
    // The name word with "{0}" = the level's Roman numeral ("" for no level).
    static std::string GetBuffTitleLv(const BattleBuffDefine& row);
    // The description word with its parameter highlighted in `color`.
    static std::string GetBuffDesc(const BattleBuffDefine& row, const engine::Color& color);
    static std::string GetPropBuffDesc(const BattleBuffDefine& row, FPSPropType prop,
                                       const engine::Color& color);
    static std::string GetParamColor(const std::string& text, const engine::Color& color);
    // The banned slot's name word; "" for a slot without one.
    static std::string GetBanWeaponSlotStr(FPSWeaponEquipState slot);
};

} // namespace game
