/*
 * Prepares a tower floor's debuffs and buff pool, draws offers from the pool, sums the buffs in
 * force and builds their display texts. InitBuff has to run before GetRandomBuffs, which removes
 * ids from the pool that InitBuff filled. Drawing an id does not put it in force: GetBuffProtecty
 * counts only the rows added to playerBuffList. The text methods are static and work from a table
 * row and the language words.
 */
#include "battle/BattleBuffState.h"

#include "core/framework/utils/Utils.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/PropInfo.h"
#include "data/config/Config.h"
#include "data/config/TowerRewardDefine.h"
#include "data/global/GlobalData.h"
#include "data/weapons/ShooterWeaponItem.h"

#include <algorithm>

namespace game {

void BattleBuffState::InitBuff(int32_t floor) {
    buffList.clear();
    playerBuffList.clear();
    DebuffList.clear();
    randomHandle = WeightNum<BattleBuffLvType>();
    const Config* tables = GlobalData::tableData.get();
    // The lists are already cleared at this point, so without tables the pool is empty and
    // GetRandomBuffs returns nothing.
    if (tables == nullptr) {
        IsDebuffFloor = false;
        return;
    }
    if (const TowerRewardDefine* row = tables->GetTowerRewardByID(floor)) {
        for (BattleBuffType debuff : row->DebuffList) {
            // The zero value stands for no debuff. Letting it through would turn a plain floor
            // into a debuff floor and change InitCount.
            if (debuff != BattleBuffType{}) {
                DebuffList.push_back(static_cast<int32_t>(debuff));
            }
        }
    }
    IsDebuffFloor = !DebuffList.empty();
    for (const BattleBuffDefine& buff : tables->BattleBuff) {
        // Debuff rows stay out of the pool, so they can never be offered; a floor's debuffs come
        // from its reward row alone.
        if (buff.EffectType == BattleBuffEffectType::Buff) {
            buffList.push_back(buff.ID);
        }
    }
    // GetRandomBuffs tests candidates in list order from the end, so this shuffle decides which
    // ids get the first chance.
    Utils::Shuffle(buffList);
}

std::vector<int32_t> BattleBuffState::GetRandomBuffs(bool isAdBuff, int32_t count) {
    if (isAdBuff) {
        randomHandle.InitData(adBuffTypes, adBuffWeights);
    } else {
        randomHandle.InitData(freeBuffTypes, freeBuffWeights);
    }
    std::vector<int32_t> taken;
    // Walking down from the end keeps the index valid after an erase, since only entries already
    // visited move.
    for (auto index = static_cast<int32_t>(buffList.size()) - 1; index >= 0; --index) {
        if (static_cast<int32_t>(taken.size()) >= count) {
            break;
        }
        const int32_t id = buffList[static_cast<size_t>(index)];
        const BattleBuffDefine* row = GetBuff(id);
        // A level is drawn for each candidate, not once per call, and a mismatch leaves the id in
        // the pool for a later call. With five ids, a count of 3 and matches only at indexes 4 and
        // 1, two ids are returned and three remain.
        const BattleBuffLvType level = randomHandle.GetData(true);
        if (row != nullptr && row->LvType == level) {
            taken.push_back(id);
            buffList.erase(buffList.begin() + index);
        }
    }
    return taken;
}

int32_t BattleBuffState::InitCount() const {
    // Two debuffs give 4 - 2 = 2 offers; a single debuff gives 3, the same as a plain floor.
    return IsDebuffFloor ? 4 - static_cast<int32_t>(DebuffList.size()) : 3;
}

float BattleBuffState::GetBuffProtecty(BattleBuffPropertyType type) const {
    int32_t sum = 0;
    for (const BattleBuffDefine& buff : playerBuffList) {
        if (buff.PropertyType == type) {
            // Whole numbers are summed and divided once at the end: a buff of 20 and a debuff of 5
            // on the same property give 15, returned as 0.15.
            sum += buff.EffectType == BattleBuffEffectType::Buff ? buff.PropertyParam : -buff.PropertyParam;
        }
    }
    return static_cast<float>(sum) / 100.0f;
}

const BattleBuffDefine* BattleBuffState::GetBuff(int32_t id) {
    return GlobalData::tableData ? GlobalData::tableData->GetBattleBuffByID(id) : nullptr;
}

std::string BattleBuffState::GetBuffTitleLv(const BattleBuffDefine& row) {
    const char* numeral = "";
    switch (row.LvType) {
    case BattleBuffLvType::LV1:
        numeral = "\u2160";
        break;
    case BattleBuffLvType::LV2:
        numeral = "\u2161";
        break;
    case BattleBuffLvType::LV3:
        numeral = "\u2162";
        break;
    default:
        break;
    }
    return MultiLanguage::Instance().GetWord(row.NameLangID, numeral);
}

std::string BattleBuffState::GetParamColor(const std::string& text, const engine::Color& color) {
    return "<color=#" + Utils::ColorToHex(engine::Color32(color)) + ">" + text + "</color>";
}

std::string BattleBuffState::GetPropBuffDesc(const BattleBuffDefine& row, FPSPropType prop,
                                             const engine::Color& color) {
    const PropItemData* item = GlobalData::GetPropCfg(prop);
    const std::string name = item != nullptr ? item->propName : std::string();
    // A negative parameter means no limit and shows the infinity sign; 5 shows as "5".
    const std::string amount = row.PropertyParam < 0 ? "\u221E" : std::to_string(row.PropertyParam);
    // Two values go into the word here, the prop's name and then the coloured amount, while
    // GetBuffDesc passes one. The language text for these property types has to match that order.
    return MultiLanguage::Instance().GetWord(row.DescLangID, name, GetParamColor(amount, color));
}

std::string BattleBuffState::GetBuffDesc(const BattleBuffDefine& row, const engine::Color& color) {
    std::string param;
    switch (row.PropertyType) {
    case BattleBuffPropertyType::GetGrenade:
        return GetPropBuffDesc(row, FPSPropType::Grenade, color);
    case BattleBuffPropertyType::GetCartridge:
        return GetPropBuffDesc(row, FPSPropType::Cartridge, color);
    case BattleBuffPropertyType::GetBloodTonic:
        return GetPropBuffDesc(row, FPSPropType::BloodTonic, color);
    case BattleBuffPropertyType::GetRPGBullet:
        return GetPropBuffDesc(row, FPSPropType::RPGBullet, color);
    case BattleBuffPropertyType::BanProp: {
        // For the ban and weapon cases PropertyParam holds an enum value, not an amount, so it is
        // cast and looked up. An id without a row gives an empty name.
        const PropItemData* item = GlobalData::GetPropCfg(static_cast<FPSPropType>(row.PropertyParam));
        param = item != nullptr ? item->propName : std::string();
        break;
    }
    case BattleBuffPropertyType::GetWeapon: {
        const auto* gun = GlobalData::GetWeaponCfg(static_cast<FPSShooterWeaponType>(row.PropertyParam));
        param = gun != nullptr ? gun->weaponName : std::string();
        break;
    }
    case BattleBuffPropertyType::BanWeapon:
        param = GetBanWeaponSlotStr(static_cast<FPSWeaponEquipState>(row.PropertyParam));
        break;
    default:
        param = std::to_string(row.PropertyParam);
        break;
    }
    return MultiLanguage::Instance().GetWord(row.DescLangID, GetParamColor(param, color));
}

std::string BattleBuffState::GetBanWeaponSlotStr(FPSWeaponEquipState slot) {
    int32_t word = 0;
    switch (slot) {
    case FPSWeaponEquipState::Equip2MainSlot:
        word = 1202;
        break;
    case FPSWeaponEquipState::Equip2SniperSlot:
        word = 1203;
        break;
    case FPSWeaponEquipState::Equip2ShotgunSlot:
        word = 1204;
        break;
    case FPSWeaponEquipState::Equip2MeleeSlot:
        word = 1205;
        break;
    case FPSWeaponEquipState::Equip2ZombieSlot:
        word = 1206;
        break;
    default:
        return "";
    }
    return MultiLanguage::Instance().GetWord(word);
}

} // namespace game
