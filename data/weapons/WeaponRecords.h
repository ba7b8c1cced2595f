#pragma once

#include <cstdint>
#include <vector>

#include "data/assets/ResourceRef.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/FPSWeaponSpecialType.h"
#include "data/enums/WeaponAttributeType.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The icon of a weapon's special-function button.
struct WeaponSpecialIconData {
    FPSWeaponSpecialType type = FPSWeaponSpecialType::None;
    SpriteRef icon;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&WeaponSpecialIconData::type>("type"),
                          engine::Field<&WeaponSpecialIconData::icon>("icon")};
    }
};

// How a weapon attribute is labelled on the weapon screens.
struct ProtertyIconData {
    WeaponAttributeType type = WeaponAttributeType::None;
    SpriteRef icon;
    int32_t descID = 0; // text identifier

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&ProtertyIconData::type>("type"),
                          engine::Field<&ProtertyIconData::icon>("icon"),
                          engine::Field<&ProtertyIconData::descID>("descID")};
    }
};

// The value at which an attribute bar of a weapon in that slot is full. The field keeps its
// authored name although it holds a slot.
struct WeaponTypeData {
    FPSWeaponEquipState attributeType = FPSWeaponEquipState::UnEquip;
    float AttributeMax = 0.0f;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&WeaponTypeData::attributeType>("attributeType"),
                          engine::Field<&WeaponTypeData::AttributeMax>("AttributeMax")};
    }
};

// The bar maxima of one weapon attribute, per slot.
struct WeaponTypeAttributeMax {
    WeaponAttributeType attributeType = WeaponAttributeType::None;
    std::vector<WeaponTypeData> weaponTypeDatas;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&WeaponTypeAttributeMax::attributeType>("attributeType"),
                          engine::Field<&WeaponTypeAttributeMax::weaponTypeDatas>("weaponTypeDatas")};
    }
};

} // namespace game
