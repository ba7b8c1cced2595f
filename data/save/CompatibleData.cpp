#include "data/save/CompatibleData.h"

#include "data/save/LocalData.h"

namespace game {

void CompatibleData::Check(LocalData& localData) {
    engine::SaveStore& store = localData.Store();
    if (localData.currLevel >= 2 && !store.Exists(key)) {
        // The prop grant with immediate saving: a prop the saved map lacks keeps nothing.
        auto found = localData.propState.find(FPSPropType::Cartridge);
        if (found != localData.propState.end()) {
            FPSPropState granted = found->second;
            granted.count += grantedCartridges;
            localData.SavePropState(FPSPropType::Cartridge, granted);
        }
    }
    store.Save(key, true);
}

} // namespace game
