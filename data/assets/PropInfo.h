#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/assets/ResourceRef.h"
#include "data/enums/FPSPropType.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace game {

class ObjectReader;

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
};

// The props data asset. Loaded once at start, read-only.
class PropInfo : public engine::Object {
public:
    static constexpr std::string_view DocumentType = "PropInfo";
    PropInfo() : Object("PropInfo") {}

    std::vector<PropItemData> props;

    // The first entry of that type, or null.
    const PropItemData* GetPropData(FPSPropType type) const;
};

void ReadJson(ObjectReader& in, PropItemData& record);
void ReadJson(ObjectReader& in, PropInfo& asset);

} // namespace game
