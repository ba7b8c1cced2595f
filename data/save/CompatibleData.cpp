#include "data/save/CompatibleData.h"

#include "data/save/LocalData.h"
#include "data/save/SavedValueRanges.h"

namespace game {

void CompatibleData::Check(LocalData& localData) {
    // The grant and its flag are saved together, so a failed save never grants twice.
    localData.SaveInOneBatch([&localData] {
        if (localData.currLevel >= 2 && !localData.Store().Exists(key)) {
            // The prop grant with immediate saving: a prop the saved map lacks keeps nothing.
            auto found = localData.propState.find(FPSPropType::Cartridge);
            if (found != localData.propState.end()) {
                FPSPropState granted = found->second;
                granted.count = SaturatingAdd(granted.count, grantedCartridges);
                localData.SavePropState(FPSPropType::Cartridge, granted);
            }
        }
        localData.SaveOtherKey(key, true);
    });
}

} // namespace game
