/*
 * Turns a goods type into a drawn reward: the goods row's class picks the sprite, which is then
 * loaded, sized and scaled, and the optional name decides which marks show. SetIcon rewrites each
 * part that is linked on every call, so one icon can serve another reward without keeping the last
 * one's look.
 */
#include "ui/menu/widgets/AwardIcon.h"

#include "data/assets/DataAssetLoading.h"
#include "data/assets/PropInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/preload/AssetsData.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "platform/engine/scene/Resources.h"

namespace game {

namespace {

// Gold: the catalogue's single gold icon; a prop: its picture; a gun: its icon; else none.
const SpriteRef* SpriteOf(const GoodsConfigDefine* row) {
    // The result points into the asset data and is not the caller's to free. The asset tables are
    // tested before a prop or weapon lookup, so asking before they exist gives no picture.
    if (row == nullptr) {
        return nullptr;
    }
    switch (row->Type) {
    case GoodsClassType::Gold:
        return AssetsData::Prefabs ? &AssetsData::Prefabs->uiAssets.sinlgeGoldIcon : nullptr;
    case GoodsClassType::Prop: {
        const PropItemData* prop = GlobalData::assets && GlobalData::assets->propData
                                       ? GlobalData::GetPropCfg(row->PropType)
                                       : nullptr;
        return prop != nullptr ? &prop->uiSprite : nullptr;
    }
    case GoodsClassType::Weapon: {
        const ShooterWeaponItem* gun = GlobalData::assets && GlobalData::assets->weaponData
                                           ? GlobalData::GetWeaponCfg(row->WeaponType)
                                           : nullptr;
        return gun != nullptr ? &gun->weaponIcon : nullptr;
    }
    default:
        return nullptr;
    }
}

void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

} // namespace

void AwardIcon::SetIcon(GoodsType type, int32_t count, float scale, const std::optional<std::string>& name,
                        bool isTrue) {
    const GoodsConfigDefine* row = GlobalData::GetGoodsCfg(type);
    if (icon) {
        const SpriteRef* sprite = SpriteOf(row);
        // Unknown goods or an empty path clear the sprite, so an earlier reward's picture does not
        // stay under the new count.
        icon->sprite = sprite != nullptr && !sprite->empty()
                           ? engine::Resources::Load<engine::Sprite>(sprite->path)
                           : nullptr;
        icon->SetNativeSize();
        const bool gold = row != nullptr && row->Type == GoodsClassType::Gold;
        // With scale 1.5 gold is drawn at 1.5 and a prop at 1.5 * 0.4 = 0.6; goods without a row
        // take the smaller size too.
        const float side = gold ? scale : scale * OtherGoodsScale;
        icon->transform()->SetLocalScale(engine::Vector3(side, side, scale));
    }
    if (countText) {
        countText->SetText(std::to_string(count));
    }
    // Without a name both marks and the mask are hidden whatever isTrue says; a name that is
    // present but empty still counts as named.
    const bool named = name.has_value();
    if (nameText) {
        nameText->SetText(named ? *name : std::string());
        nameText->gameObject()->SetActive(named);
    }
    Show(trueGo, named && isTrue);
    Show(falseGo, named && !isTrue);
    if (mask) {
        mask->gameObject()->SetActive(named && !isTrue);
    }
}

void AwardIcon::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
