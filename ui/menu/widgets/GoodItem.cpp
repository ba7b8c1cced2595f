/*
 * Fills one goods entry with a name, picture and count, shrinking the picture by the class of the
 * goods.
 */
#include "ui/menu/widgets/GoodItem.h"

#include "data/config/Config.h"
#include "data/config/GoodsConfigDefine.h"
#include "data/global/GlobalData.h"
#include "platform/engine/core/Transform.h"

#include <utility>

namespace game {

namespace {

// Goods without a row, or a missing table, are drawn at full size like the remaining classes.
float IconScale(int32_t id) {
    const GoodsConfigDefine* row =
        GlobalData::tableData ? GlobalData::tableData->GetGoodsConfigByID(id, nullptr) : nullptr;
    if (row == nullptr) {
        return 1.0f;
    }
    switch (row->Type) {
    case GoodsClassType::Prop:
        return 0.5f;
    case GoodsClassType::Weapon:
        return 0.7f;
    default:
        return 1.0f;
    }
}

} // namespace

void GoodItem::SetIcon(const std::string& name, engine::Ref<engine::Sprite> iconSprite, int32_t count,
                       int32_t id) {
    if (nameText) {
        nameText->SetText(name);
    }
    if (icon) {
        icon->sprite = std::move(iconSprite);
        // The native size comes from the sprite, so it is taken after the sprite is set; the scale
        // then shrinks it on screen.
        icon->SetNativeSize();
        const float scale = IconScale(id);
        icon->transform()->SetLocalScale({scale, scale, 1.0f});
    }
    if (countText) {
        countText->SetText("+" + std::to_string(count));
    }
}

// Replaces just the count, so it belongs after SetIcon, which would write "+count" over it.
void GoodItem::UpdateUnlimitedCount() {
    if (countText) {
        countText->SetText("\u221E");
    }
}

void GoodItem::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
