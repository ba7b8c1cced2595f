/*
 * Finds a prop by linear scan; the pointer lasts only while props stays unchanged.
 */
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

} // namespace game
