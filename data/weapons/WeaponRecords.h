#pragma once

#include <cstdint>
#include <vector>

#include "data/assets/ResourceRef.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/FPSWeaponSpecialType.h"
#include "data/enums/WeaponAttributeType.h"

namespace game {

class ObjectReader;

// The icon of a weapon's special-function button.
struct WeaponSpecialIconData {
    FPSWeaponSpecialType type = FPSWeaponSpecialType::None;
    SpriteRef icon;
};

// How a weapon attribute is labelled on the weapon screens.
struct ProtertyIconData {
    WeaponAttributeType type = WeaponAttributeType::None;
    SpriteRef icon;
    int32_t descID = 0; // text identifier
};

// The value at which an attribute bar of a weapon in that slot is full. The field keeps its
// authored name although it holds a slot.
struct WeaponTypeData {
    FPSWeaponEquipState attributeType = FPSWeaponEquipState::UnEquip;
    float AttributeMax = 0.0f;
};

// The bar maxima of one weapon attribute, per slot.
struct WeaponTypeAttributeMax {
    WeaponAttributeType attributeType = WeaponAttributeType::None;
    std::vector<WeaponTypeData> weaponTypeDatas;
};

void ReadJson(ObjectReader& in, WeaponSpecialIconData& record);
void ReadJson(ObjectReader& in, ProtertyIconData& record);
void ReadJson(ObjectReader& in, WeaponTypeData& record);
void ReadJson(ObjectReader& in, WeaponTypeAttributeMax& record);

} // namespace game
