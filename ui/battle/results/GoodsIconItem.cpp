/*
 * Turns a goods id into what a result cell shows: the config row picks a sprite path by goods
 * class, and the cell fills whichever of its three widgets are linked.
 */
#include "ui/battle/results/GoodsIconItem.h"

#include "core/framework/utils/EnumNames.h"
#include "data/config/Config.h"
#include "data/config/GoodsConfigDefine.h"
#include "data/global/GlobalData.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/ui/Sprite.h"

namespace game {

std::string GoodsIconItem::IconPath(GoodsType goods) {
    const GoodsConfigDefine* row = GlobalData::GetGoodsCfg(goods);
    if (row == nullptr) {
        return "";
    }
    switch (row->Type) {
    case GoodsClassType::Gold:
        return "UI/Icons/Gold";
    case GoodsClassType::Prop:
        return "UI/Props/" + EnumName(row->PropType);
    case GoodsClassType::Weapon:
        return "UI/Weapons/" + EnumName(row->WeaponType);
    case GoodsClassType::Zombie:
        return "UI/Weapons/" + EnumName(row->ZombieType);
    default:
        return "";
    }
}

void GoodsIconItem::SetIcon(GoodsType goods, int32_t count) {
    const std::string path = IconPath(goods);
    // An empty path, from a missing row or a class without a picture, leaves the image's current
    // sprite in place.
    if (icon && !path.empty()) {
        icon->sprite = engine::Resources::Load<engine::Sprite>(path);
    }
    if (nameTxt) {
        const GoodsConfigDefine* row = GlobalData::GetGoodsCfg(goods);
        // Without a config row the enum's own name stands in, so the label is still filled.
        nameTxt->SetText(row != nullptr ? std::string(row->Name) : EnumName(goods));
    }
    if (countTxt) {
        countTxt->SetText("x" + std::to_string(count));
    }
}

} // namespace game
