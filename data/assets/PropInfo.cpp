#include "data/assets/PropInfo.h"

#include "data/assets/AssetJson.h"

namespace game {

const PropItemData* PropInfo::GetPropData(FPSPropType type) const {
    for (const PropItemData& prop : props) {
        if (prop.type == type) {
            return &prop;
        }
    }
    return nullptr;
}

void ReadJson(ObjectReader& in, PropItemData& r) {
    in.Field("type", r.type);
    in.Field("show2WeaponUI", r.show2WeaponUI);
    in.Field("propName", r.propName);
    in.Field("descID", r.descID);
    in.Field("uiModel", r.uiModel);
    in.Field("uiSprite", r.uiSprite);
    in.Field("uiShadow", r.uiShadow);
    in.Field("value", r.value);
    in.Field("modelEulerAngles", r.modelEulerAngles);
    in.Field("modelColor", r.modelColor);
    in.Field("modelIntensity", r.modelIntensity);
}

void ReadJson(ObjectReader& in, PropInfo& asset) {
    in.Field("props", asset.props);
}

} // namespace game
