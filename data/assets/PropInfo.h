#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/assets/ResourceRef.h"
#include "data/enums/FPSPropType.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// One prop's presentation: names, icons, showcase model and light.
struct PropItemData {
    FPSPropType type = FPSPropType::None;
    bool show2WeaponUI = false; // listed on the weapon screen
    std::string propName;       // display name
    int32_t descID = -1;        // text identifier of the description
    TemplateRef uiModel;        // showcase model
    SpriteRef uiSprite;
    SpriteRef uiShadow;
    int32_t value = 0; // amount shown with the description
    engine::Vector3 modelEulerAngles;
    engine::Color modelColor;
    float modelIntensity = 1.0f;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PropItemData::type>("type"),
                          engine::Field<&PropItemData::show2WeaponUI>("show2WeaponUI"),
                          engine::Field<&PropItemData::propName>("propName"),
                          engine::Field<&PropItemData::descID>("descID"),
                          engine::Field<&PropItemData::uiModel>("uiModel"),
                          engine::Field<&PropItemData::uiSprite>("uiSprite"),
                          engine::Field<&PropItemData::uiShadow>("uiShadow"),
                          engine::Field<&PropItemData::value>("value"),
                          engine::Field<&PropItemData::modelEulerAngles>("modelEulerAngles"),
                          engine::Field<&PropItemData::modelColor>("modelColor"),
                          engine::Field<&PropItemData::modelIntensity>("modelIntensity")};
    }
};

// The props data asset. Loaded once at start, read-only.
class PropInfo : public engine::Object {
public:
    static constexpr std::string_view DocumentType = "PropInfo";
    PropInfo() : Object("PropInfo") {}

    std::vector<PropItemData> props;

    // The first entry of that type, or null.
    const PropItemData* GetPropData(FPSPropType type) const;

    // The record's fields in document order.
    static constexpr auto Fields() { return std::tuple{engine::Field<&PropInfo::props>("props")}; }
};

} // namespace game
