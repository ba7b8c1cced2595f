/*
 * Adds the two advertisement pop-up types to the engine's component registry, with one call for
 * each type.
 */
#include "services/ServiceComponents.h"

#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "services/popups/AdInterstitialPopupUI.h"
#include "services/popups/AdRewardPopupUI.h"

namespace game {

void ServiceComponents::Register() {
    engine::ComponentRegistry::Register<AdRewardPopupUI>();
    engine::ComponentRegistry::Register<AdInterstitialPopupUI>();
}

} // namespace game
