/*
 * Builds the wording of tasks from a TaskDefine row and the language table. The task type selects
 * a sentence by word id, and the smaller lookups supply its parts: the required number, the mode
 * prefix, the weapon slot, the goods or the attribute name. The word ids are fixed here, so they
 * have to match the language table. Each call looks its words up again, and a lookup that finds
 * nothing gives an empty string instead of failing.
 */
#include "progression/TaskTexts.h"

#include "core/framework/utils/Utils.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PropInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/weapons/ShooterWeaponItem.h"

#include <array>
#include <utility>

namespace game {

namespace {

constexpr std::string_view TaskHighlightHex = "ff8400";

// A mode that is not listed has no word and therefore no prefix. The array size is written out:
// raise it with each added pair, since a size larger than the list leaves zeroed entries that a
// lookup could match.
constexpr std::array<std::pair<LevelType, int32_t>, 9> ModeWords{{
    {LevelType::Mission, 1126},
    {LevelType::PVPMelee, 1184},
    {LevelType::PVPSniper, 1185},
    {LevelType::PVPTeam, 1149},
    {LevelType::PVPElimination, 1207},
    {LevelType::PVPZombie, 1150},
    {LevelType::Skyscraper, 1189},
    {LevelType::PVPPersonal, 1324},
    {LevelType::PVPBlasting, 1325},
}};

// The RPG slot is not listed because GetModeTypeString answers it before searching here.
constexpr std::array<std::pair<FPSWeaponEquipState, int32_t>, 6> SlotWords{{
    {FPSWeaponEquipState::Equip2MainSlot, 1202},
    {FPSWeaponEquipState::Equip2SniperSlot, 1203},
    {FPSWeaponEquipState::Equip2ShotgunSlot, 1204},
    {FPSWeaponEquipState::Equip2MeleeSlot, 1205},
    {FPSWeaponEquipState::Equip2ThrowSlot, 1062},
    {FPSWeaponEquipState::Equip2ZombieSlot, 1206},
}};

std::string Word(int32_t id) {
    return MultiLanguage::Instance().GetWord(id);
}

// The number the task asks for, not the progress made toward it.
std::string Count(const TaskDefine& row) {
    return TaskTexts::Highlight(std::to_string(row.RequiredNumber));
}

std::string Format(int32_t word, std::string_view first) {
    return MultiLanguage::Instance().GetWord(word, first);
}

// Callers here pass the name first and the count second, so the texts with two values must be
// written for that order.
std::string Format(int32_t word, std::string_view first, std::string_view second) {
    return MultiLanguage::Instance().GetWord(word, first, second);
}

std::string AttributeName(PlayerAttributeType type) {
    if (GlobalData::tableData) {
        for (const PlayerAttributeDefine& row : GlobalData::tableData->PlayerAttribute) {
            if (row.Type == type) {
                return Word(row.NameID);
            }
        }
    }
    return "";
}

// Two choices give four sentences: 1191 for kills with any weapon, 1193 for kills with a given
// slot, and 1192 and 1194 for the same with head shots. UnEquip means that no slot is asked for,
// and only a HeadDamage of exactly 1 asks for head shots.
std::string KillDescription(const TaskDefine& row) {
    const bool headShots = row.HeadDamage == 1;
    if (row.KilledWeapon == FPSWeaponEquipState::UnEquip) {
        return Format(headShots ? 1192 : 1191, Count(row));
    }
    return Format(headShots ? 1194 : 1193,
                  TaskTexts::Highlight(TaskTexts::GetModeTypeString(row.KilledWeapon)), Count(row));
}

} // namespace

// The constant has six digits, but the trip through Color32 and back writes the tag with its alpha
// digits as well.
std::string TaskTexts::Highlight(std::string_view value) {
    return "<color=#" + Utils::ColorToHex(engine::Color32(Utils::HexToColor(TaskHighlightHex))) + ">" +
           std::string(value) + "</color>";
}

// Only the play, win and kill sentences carry the mode prefix; the others ignore `Mode`. A WinMode
// row for PVPMelee with RequiredNumber 3 gives word 1184 highlighted, then ": ", then word 1196
// filled with a highlighted 3.
std::string TaskTexts::GetTaskDes(const TaskDefine& row) {
    const std::string prefix = GetLevelTypePrefix(row.Mode);
    switch (row.Type) {
    case TaskType::PlayMode:
        return prefix + Format(1195, Count(row));
    case TaskType::WinMode:
        return prefix + Format(1196, Count(row));
    case TaskType::KillEnemy:
        return prefix + KillDescription(row);
    // Gold and props share one sentence because GetGoodsTypeString already tells them apart by the
    // class of the goods.
    case TaskType::UseProp:
    case TaskType::UseGold:
        return Format(1197, Highlight(GetGoodsTypeString(row.AdditionalGoodsType)), Count(row));
    case TaskType::GetStar:
        return Format(1198, Count(row));
    case TaskType::GetCrown:
        return Format(1199, Count(row));
    case TaskType::MainTaskRechLevel:
        return Format(1200, Count(row));
    case TaskType::TalentRechLevel:
        return Format(1201, Highlight(AttributeName(row.AttributeType)), Count(row));
    case TaskType::TowerModeRechLevel:
        return Format(1264, Count(row));
    case TaskType::MilitaryRank:
        return Format(1263, Count(row));
    // The prefix is dropped together with the sentence, so an unhandled type does not show a lone
    // mode name.
    default:
        return "";
    }
}

std::string TaskTexts::GetTaskTypeDes(TaskTimeEnum period) {
    switch (period) {
    case TaskTimeEnum::daily:
        return Word(1215);
    case TaskTimeEnum::weekly:
        return Word(1216);
    case TaskTimeEnum::permanent:
        return Word(1217);
    }
    return "";
}

std::string TaskTexts::GetLevelTypeString(LevelType mode) {
    for (const auto& [candidate, word] : ModeWords) {
        if (candidate == mode) {
            return Word(word);
        }
    }
    return "";
}

std::string TaskTexts::GetLevelTypePrefix(LevelType mode) {
    const std::string word = GetLevelTypeString(mode);
    // Tests the plain word, because Highlight of an empty string still returns its tags and would
    // leave a stray ": " in front of the sentence.
    return word.empty() ? "" : Highlight(word) + ": ";
}

std::string TaskTexts::GetModeTypeString(FPSWeaponEquipState slot) {
    // A literal, so it reads the same in every language.
    if (slot == FPSWeaponEquipState::Equip2RPGSlot) {
        return "RPG";
    }
    for (const auto& [candidate, word] : SlotWords) {
        if (candidate == slot) {
            return Word(word);
        }
    }
    return "";
}

// The class in the goods row decides where the name comes from: the language table for gold, the
// loaded assets for props and weapons. Other classes have no name here.
std::string TaskTexts::GetGoodsTypeString(GoodsType goods) {
    const GoodsConfigDefine* row = GlobalData::GetGoodsCfg(goods);
    if (row == nullptr) {
        return "";
    }
    switch (row->Type) {
    case GoodsClassType::Gold:
        return Word(1130);
    case GoodsClassType::Prop: {
        // GetPropCfg is called only once the prop data is loaded, so a text requested earlier has
        // an empty name; the weapon case below does the same with its own data.
        const PropItemData* prop = GlobalData::assets && GlobalData::assets->propData
                                       ? GlobalData::GetPropCfg(row->PropType)
                                       : nullptr;
        return prop != nullptr ? prop->propName : "";
    }
    case GoodsClassType::Weapon: {
        const ShooterWeaponItem* gun = GlobalData::assets && GlobalData::assets->weaponData
                                           ? GlobalData::GetWeaponCfg(row->WeaponType)
                                           : nullptr;
        return gun != nullptr ? gun->weaponName : "";
    }
    default:
        return "";
    }
}

} // namespace game
